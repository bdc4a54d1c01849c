// The maker's notice that both programs show after their title: one line naming the project
// and its licence.
#pragma once

namespace dice {

inline constexpr const char* kMakerNotice = "Pipdice project, MIT License";

}  // namespace dice
