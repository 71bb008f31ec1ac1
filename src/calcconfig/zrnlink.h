#pragma once

namespace tarvin {

struct CalcConfig;
struct ProgramState;

// The ZRN interface of the calculation program is switched on by the marker file
// ZRN_INIT\ZRN_CALC_Default_Walzplattieren.dat of the active firm folder alone:
// ZrnLink becomes 1 when it exists and 0 when it does not (Check_ZRN).
void CheckZrnLink(const ProgramState &state, CalcConfig &config);

} // namespace tarvin
