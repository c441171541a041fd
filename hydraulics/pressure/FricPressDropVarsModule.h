// Module FricPressDropVarsModule: constants of the friction and string
// pressure model.
#pragma once

namespace FricPressDropVarsModule {

// Mud compressibility, per psi; never written.
inline constexpr float MudCompressibility = 2.7e-6f;

}  // namespace FricPressDropVarsModule
