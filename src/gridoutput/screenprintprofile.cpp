/*
 * Looks up how a screen's grid is printed in a constant table and turns the entry found into a job
 * name and a page header. A caller gets a profile from find, tests it for null and then asks it
 * for both texts. StandardHeader composes the header from the profile's form and dates; callers
 * share the table and do not own what find returns.
 */
#include "screenprintprofile.h"

#include <array>

namespace tarvin {

namespace {

constexpr HeaderForm A = HeaderForm::AWithFirm;
constexpr HeaderForm AWithout = HeaderForm::AWithoutFirm;
constexpr HeaderForm B = HeaderForm::B;
constexpr HeaderDates Fixed = HeaderDates::Fixed;
constexpr HeaderDates Locale = HeaderDates::Locale;

// Values follow the field order of ScreenPrintProfile. The count belongs to the type: too small a
// count does not compile, too large a one adds entries with an empty key.
const std::array<ScreenPrintProfile, 13> kProfiles = {{
    {u"userlist", u"TARVIN\u00AE-Software", false, A, Fixed, true},
    {u"AuftragsDB", u"TARVIN_C100_Config_project_data", false, B, Locale, true},
    {u"BaugruppenDB", u"TARVIN_C101_Config_structural_units", false, B, Locale, false},
    {u"C200_FTConfig_CFG", u"TARVIN_C200_Main_Config", false, B, Locale, true},
    {u"Grunddaten", u"TARVIN\u00AE-BRESOL-FT_SETUP_Variant_description", false, A, Locale, false},
    {u"Maschinenauswahl", u"TARVIN_Config_injection_molding", false, B, Locale, false},
    {u"Sonderkosten", u"TARVIN\u00AE-Software", false, A, Fixed, false},
    {u"Entwicklung", u"TARVIN\u00AE-Software", false, A, Fixed, false},
    {u"Werkzeug", u"TARVIN\u00AE-Software", false, A, Fixed, false},
    {u"Stammdaten", u"TARVIN\u00AE-Software_Setup_", true, AWithout, Fixed, true},
    {u"Stammdaten_Maschinen", u"TARVIN\u00AE-Software_Setup_", true, AWithout, Locale, true},
    {u"Stammdaten_Maschinen_Detail", u"TARVIN\u00AE-Software_Setup_", true, AWithout, Locale, true},
    {u"Dialogtexte", u"TARVIN\u00AE-Software-Individual-Dialog", false, A, Locale, false},
}};

} // namespace

const ScreenPrintProfile *ScreenPrintProfile::find(QStringView key)
{
    for (const ScreenPrintProfile &profile : kProfiles) {
        // The match is exact and case-sensitive, so "Stammdaten" does not find
        // "Stammdaten_Maschinen".
        if (profile.key == key)
            return &profile;
    }
    return nullptr;
}

QString ScreenPrintProfile::jobNameFor(const QString &name) const
{
    // Key "Stammdaten" with name "Tools" ends in "_Setup_Tools"; a profile without the flag
    // ignores the name.
    return jobNameTakesName ? jobName.toString() + name : jobName.toString();
}

QString ScreenPrintProfile::header(const QString &versionText, const QString &title,
                                   const QDateTime &now, const QLocale &locale) const
{
    return StandardHeader::build(form, dates, versionText, title, now, locale);
}

} // namespace tarvin
