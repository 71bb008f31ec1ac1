#pragma once

#include <QString>

namespace tarvin {

class DialogTextCatalogue;
struct CalcConfig;

// The text table that a TextBlockNr names: field table 1..14 (its title in row 1,
// field text i in row i + 1), the 15 dialog names (20) or the result texts (22).
// Each row pairs the standard text of the dialog language with the firm's own
// text in CalcConfig. Any other number names no table: it has no rows.
class DialogTextTable
{
public:
    static constexpr int kDialogNames = 20;
    static constexpr int kResultTexts = 22;

    // The numbers the editor's block arrows step to: 1..14 and 22 in a cycle; from
    // the dialog names they count on through numbers that name no table.
    static int next(int textBlockNr);
    static int previous(int textBlockNr);

    DialogTextTable(int textBlockNr, const DialogTextCatalogue &texts, CalcConfig &config);

    bool exists() const { return m_kind != Kind::None; }
    int rows() const;
    QString standardText(int row) const;
    QString firmText(int row) const;
    void setFirmText(int row, const QString &text);
    // Every row's firm text becomes its standard text.
    void takeStandardTexts();

private:
    enum class Kind { None, FieldTable, DialogNames, ResultTexts };

    QString &firmMember(int row) const;

    Kind m_kind = Kind::None;
    int m_number;
    const DialogTextCatalogue &m_texts;
    CalcConfig &m_config;
};

} // namespace tarvin
