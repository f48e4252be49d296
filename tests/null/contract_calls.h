// Every function the platform contract declares, as written out from its headers at build time.
#pragma once

using ContractCall = void (*)();

extern const ContractCall contractCalls[];
extern const int contractCallCount;
// How many declarations the headers hold: on Windows as many calls, elsewhere fewer by those
// that only Windows declares.
extern const int contractCallsDeclared;
