// Vectors compared axis by axis, so that a failure names the axis that is off.
#pragma once

#include "math/vector3.h"

void expectNear(const Vector3& v, double x, double y, double z, double tolerance = 1e-12);
void expectNear(const Vector3& v, const Vector3& w, double tolerance = 1e-12);
