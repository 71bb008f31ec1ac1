/*
 * Builds the descriptions from which ZusatzkostenScreen sets up its three variants. of() picks the
 * builder for a kind; the builder takes the shared part from common() and adds its members,
 * columns and neighbouring screens. The count, proposal and column accessors lead into
 * session.config itself, so an edit through them changes the record directly and the session has
 * to outlive the description. The "back" and "next" keys form one chain from C204 through C207,
 * C208 and C209 to C210.
 */
#include "zusatzkostenart.h"

#include "session/session.h"

namespace tarvin {

namespace {

// Indexes into IndividualDialogName. They do not follow the screen codes: C208 has page 7, but
// C209 has page 9, so a page cannot be worked out from its code.
constexpr int kFertigungskostenPage = 4;
constexpr int kFertigungskostenTabellePage = 5;
constexpr int kSonderkostenPage = 6;
constexpr int kEntwicklungPage = 7;
constexpr int kWerkzeugkostenPage = 9;
constexpr int kZuschlaegePage = 10;

// Target and page are passed separately and nothing checks that they belong together; a wrong pair
// would make the tool tip name another screen than the one the key opens.
ScreenDeclaration::ChainKey backKey(const QString &target, const CalcConfig &config, int page)
{
    return {target, QStringLiteral("zur\u00FCck: \u00D6ffnet ") + config.IndividualDialogName[page]};
}

ScreenDeclaration::ChainKey nextKey(const QString &target, const CalcConfig &config, int page)
{
    return {target, QStringLiteral("weiter: \u00D6ffnet ") + config.IndividualDialogName[page]};
}

// What the three share: captions and labels from the screen's dialog page, the
// list's highest row count, which is the size of the list's array in CalcConfig,
// and the keys but for where "back" and "next" lead.
ZusatzkostenArt common(const QString &code, int page, int maxCount, const Session &session)
{
    const QString pageName = session.config.IndividualDialogName[page];
    ZusatzkostenArt art;
    art.code = code;
    art.caption = code + QStringLiteral(": Setup: ") + pageName;
    art.maxCount = maxCount;
    // arg() binds tighter than +, so it fills only the literal; a percent sign in the catalogue
    // text stays untouched. A maxCount of 20 would give " (0-20)".
    art.countLabel = session.texts.ftConfig(1, 19) + QStringLiteral(" (0-%1)").arg(maxCount);
    art.vorgabeLabel = session.texts.text(u"C00", 25) + QStringLiteral(" [%]");
    // The builders still have to add back, next, print.screenKey and help.page.
    art.keys = {.up = {QStringLiteral("C01"), QStringLiteral("Ende: Schlie\u00DFt Fenster")},
                .print = {.toolTip = QStringLiteral("Aktuelle Tabelle drucken"),
                          .title = QStringLiteral("Setup: ") + pageName},
                .help = {.toolTip = QStringLiteral("PDF-Help-File"), .sidePanel = true}};
    return art;
}

ZusatzkostenArt sonderkosten(Session &session)
{
    CalcConfig &config = session.config;
    const DialogTextCatalogue &texts = session.texts;
    // Taking the limit from the array's own type keeps the count label and the screen's clamping
    // in step with the array when its size changes.
    ZusatzkostenArt art = common(QStringLiteral("C207"), kSonderkostenPage,
                                 decltype(config.SonderkostenKlasse)::last, session);
    art.count = &config.SonderkostenAnzahl;
    art.vorgabe = &config.SonderkostenVorgabe;
    art.settingsLessTwips = 50;
    const QString wert = texts.ftConfig(1, 13);
    const CellType amount = CellType::number(2);
    // The order here is the column order on the screen, and the shares add up to 1 (0.30 + 0.25 +
    // 0.25 + 0.20). The lambdas must stay without captures, because the member field is a plain
    // function pointer; they get the record as an argument instead.
    art.columns = {
        {texts.ftConfig(1, 14), CellType::text(), ColumnWidth::share(0.30),
         [](CalcConfig &c, int entry) -> MemberRef { return &c.SonderkostenKlasse[entry].Text; }},
        {wert + QStringLiteral("  [") + config.WaehrungsKuerzel + QLatin1Char(']'), amount, ColumnWidth::share(0.25),
         [](CalcConfig &c, int entry) -> MemberRef { return &c.SonderkostenKlasse[entry].Wert1; }},
        {wert + QStringLiteral(" base(Div.)"), amount, ColumnWidth::share(0.25),
         [](CalcConfig &c, int entry) -> MemberRef { return &c.SonderkostenKlasse[entry].Wert2; }},
        {texts.text(u"C00", 26) + QStringLiteral(" [%]"), amount, ColumnWidth::share(0.20),
         [](CalcConfig &c, int entry) -> MemberRef { return &c.SonderkostenKlasse[entry].Wert3; }}};
    // The page before is the production costs page: from the database, or from the
    // static table when production costs are not flexible.
    art.keys.back = backKey(QStringLiteral("C204"), config,
                            config.FertigungskostenFlexibel == 0 ? kFertigungskostenTabellePage
                                                                 : kFertigungskostenPage);
    art.keys.next = nextKey(QStringLiteral("C208"), config, kEntwicklungPage);
    art.keys.print.screenKey = QStringLiteral("Sonderkosten");
    art.keys.help.page = QStringLiteral("C207_Sonderkosten.html");
    return art;
}

ZusatzkostenArt entwicklung(Session &session)
{
    CalcConfig &config = session.config;
    const DialogTextCatalogue &texts = session.texts;
    ZusatzkostenArt art = common(QStringLiteral("C208"), kEntwicklungPage,
                                 decltype(config.EntwicklungskostenPosten)::last, session);
    art.count = &config.EntwicklungskostenAnzahl;
    art.vorgabe = &config.EntwicklungskostenVorgabe;
    art.showsLimitedCount = true;
    art.settingsLessTwips = 150;
    // The shares again add up to 1 (0.80 + 0.20). Text and Prozent belong to the same entry, so
    // one row edits one record.
    art.columns = {
        {texts.ftConfig(1, 14), CellType::text(), ColumnWidth::share(0.80),
         [](CalcConfig &c, int entry) -> MemberRef { return &c.EntwicklungskostenPosten[entry].Text; }},
        {texts.ftConfig(1, 13) + QStringLiteral(" [%]"), CellType::number(2), ColumnWidth::share(0.20),
         [](CalcConfig &c, int entry) -> MemberRef { return &c.EntwicklungskostenPosten[entry].Prozent; }}};
    art.keys.back = backKey(QStringLiteral("C207"), config, kSonderkostenPage);
    art.keys.next = nextKey(QStringLiteral("C209"), config, kWerkzeugkostenPage);
    art.keys.print.screenKey = QStringLiteral("Entwicklung");
    art.keys.help.page = QStringLiteral("C208_Entwicklung.html");
    return art;
}

ZusatzkostenArt werkzeugkosten(Session &session)
{
    CalcConfig &config = session.config;
    ZusatzkostenArt art = common(QStringLiteral("C209"), kWerkzeugkostenPage,
                                 decltype(config.WerkzeugkostenText)::last, session);
    art.count = &config.WerkzeugkostenAnzahl;
    art.vorgabe = &config.WerkzeugkostenVorgabe;
    art.settingsLessTwips = 150;
    // The entries are plain texts without a record around them, so the accessor returns the entry
    // itself and the single column takes the whole width.
    art.columns = {{session.texts.ftConfig(1, 14), CellType::text(), ColumnWidth::share(1),
                    [](CalcConfig &c, int entry) -> MemberRef { return &c.WerkzeugkostenText[entry]; }}};
    art.keys.back = backKey(QStringLiteral("C208"), config, kEntwicklungPage);
    art.keys.next = nextKey(QStringLiteral("C210"), config, kZuschlaegePage);
    art.keys.print.screenKey = QStringLiteral("Werkzeug");
    art.keys.help.page = QStringLiteral("C209_Werkzeugkosten.html");
    return art;
}

} // namespace

ZusatzkostenArt ZusatzkostenArt::of(Kind kind, Session &session)
{
    switch (kind) {
    case Kind::Sonderkosten:
        return sonderkosten(session);
    case Kind::Entwicklung:
        return entwicklung(session);
    case Kind::Werkzeugkosten:
        // Leaves the switch for the return below it, which also serves a value outside the
        // enumeration, so every path returns a description. Without a default label a compiler can
        // warn when a new Kind has no case.
        break;
    }
    return werkzeugkosten(session);
}

} // namespace tarvin
