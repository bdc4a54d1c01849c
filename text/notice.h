// The maker's notice that both programs show after their title: one line naming the project
// and its licence.
#pragma once

namespace text {

inline constexpr const char* kMakerNotice = "Pipdice project, MIT License";

}  // namespace text
