#pragma once

class QLineEdit;

namespace tarvin {

// A password box shows "*" for every character typed, as every password box of
// the suite does, whatever the platform's style would draw.
void EchoPasswordAsAsterisks(QLineEdit *box);

} // namespace tarvin
