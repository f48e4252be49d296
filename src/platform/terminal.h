// Whether standard error is a terminal, where a progress line can be rewritten in place.
#pragma once

bool platformStandardErrorIsTerminal();
