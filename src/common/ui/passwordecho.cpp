/*
 * Masks a line edit's text, with 42 as the character code of "*".
 */
#include "passwordecho.h"

#include <QLineEdit>

namespace tarvin {

void EchoPasswordAsAsterisks(QLineEdit *box)
{
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
}

} // namespace tarvin
