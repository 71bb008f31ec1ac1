/*
 * Swaps characters between two alphabets by their place; scrambling and unscrambling are the same
 * walk with the alphabets exchanged.
 */
#include "textscrambler.h"

namespace tarvin {
namespace {

QString substitute(const QString &text, const QString &from, const QString &to)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        // With from "abc" and to "xyz", "cad" becomes "zx": c is at 2, a at 0, and d at -1 is
        // dropped. The size check covers a shorter target alphabet.
        const qsizetype at = from.indexOf(c);
        if (at >= 0 && at < to.size())
            result += to[at];
    }
    return result;
}

} // namespace

TextScrambler::TextScrambler(const InstallationSettings &settings)
    : m_plainA(settings.ScramblerPlainA)
    , m_substituteA(settings.ScramblerSubstituteA)
    , m_plainB(settings.ScramblerPlainB)
    , m_substituteB(settings.ScramblerSubstituteB)
{
}

QString TextScrambler::ScrambleA(const QString &text) const { return substitute(text, m_plainA, m_substituteA); }
QString TextScrambler::UnscrambleA(const QString &text) const { return substitute(text, m_substituteA, m_plainA); }
QString TextScrambler::ScrambleB(const QString &text) const { return substitute(text, m_plainB, m_substituteB); }
QString TextScrambler::UnscrambleB(const QString &text) const { return substitute(text, m_substituteB, m_plainB); }

} // namespace tarvin
