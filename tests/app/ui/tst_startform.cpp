/*
 * Builds a main window on a freshly installed session and checks its menu tree, captions, the
 * enabling of items, the screens the items open, and the closing question. The tests find menu
 * items by object name through item() and trigger them as a user would. Screens are registered
 * with the form's navigator, usually as simple target screens, and enableMainMenus() then decides
 * which items are available, so registering comes before enabling. Prompts are answered from a
 * queue that must be filled before the action that asks. The session is shared by form, host and
 * test, so values set by a menu item can be read back from it.
 */
#include "app/ui/startform.h"
#include "app/ui/startmenue.h"
#include "dialogtexts/missingfilequestion.h"

#include "installedsession.h"
#include "targetscreen.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace tarvin;
using namespace tarvin::test;

namespace {

// Object names in menu bar order; their mixed letter case matters, as lookup by name is
// case-sensitive. A name belongs both to the QMenu and to its QAction: menuTreeInOrder() searches
// for the menu, item() for the action.
const QStringList kTopMenus = {QStringLiteral("MDatei"), QStringLiteral("mFormteil"), QStringLiteral("Stammdaten"),
                               QStringLiteral("MDialog"), QStringLiteral("MOptionen"), QStringLiteral("MInfo")};

} // namespace

class TestStartForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowAndArea();
    void menuTreeInOrder_data();
    void menuTreeInOrder();
    void designCaptions_data();
    void designCaptions();
    void captionsAfterLoad_data();
    void captionsAfterLoad();
    void emptyEntryGivesTheCodeAlone();
    void menusSwitchTogether();
    void itemsFollowTheRegisteredScreens_data();
    void itemsFollowTheRegisteredScreens();
    void screenItemsOpenTheirScreen_data();
    void screenItemsOpenTheirScreen();
    void masterDataItems_data();
    void masterDataItems();
    void dialogTextItems_data();
    void dialogTextItems();
    void changeAllDialogTextsItem_data();
    void changeAllDialogTextsItem();
    void startItemShowsOneStartMenu();
    void closeAnsweredNo();
    void closeAnsweredYesWritesNothing();
    void endItemAsksTheExitQuestion();
    void resizeRecentresTheStartMenu();

private:
    QAction *item(const QString &name) const;
    void loadLanguage(const QString &suffix);

    std::unique_ptr<InstalledSession> m_installed;
    std::unique_ptr<StartForm> m_form;
    std::unique_ptr<ScreenHost> m_host;
    // Filled by the screen factories in masterDataItems() and dialogTextItems() with the numbers
    // found in the session at the moment a screen is created.
    QStringList m_editorLog;
};

void TestStartForm::initTestCase()
{
    // Several tests close the main window. By default Qt would then ask the application to quit,
    // although later tests still need its event loop.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestStartForm::init()
{
    // A new installation for every test and data row, since tests change texts, configuration and
    // stored data.
    m_installed = std::make_unique<InstalledSession>();
    m_form = std::make_unique<StartForm>(m_installed->session, m_installed->prompter);
    // The form itself is handed over as the menu switch, together with its own area and navigator.
    // A screen opened through this host can thus turn the form's real menus off.
    m_host = std::make_unique<ScreenHost>(
        ScreenHost{m_form->area(), *m_form, m_form->navigator(), m_installed->prompter});
    m_editorLog.clear();
}

void TestStartForm::cleanup()
{
    // The form goes first, because the screens in its area were built with the host and the
    // session, and both must outlive them.
    m_form.reset();
    m_host.reset();
    m_installed.reset();
}

QAction *TestStartForm::item(const QString &name) const
{
    QAction *found = m_form->findChild<QAction *>(name);
    // The warning names the item that was not found, which a null pointer in a later check would
    // not reveal.
    if (!found)
        qWarning("no menu item %s", qPrintable(name));
    return found;
}

void TestStartForm::loadLanguage(const QString &suffix)
{
    Session &session = m_installed->session;
    session.state.LanguageSuffix = suffix;
    // The texts are loaded first because the question about a missing configuration file is built
    // from them. Captions stay as they are here; a caller that wants them renewed calls
    // setMenuCaptions() afterwards.
    LoadDialogTexts(session.state, session.texts, session.config);
    ReadCalcConfig(session.state, session.config, MissingConfigFileQuestion(session.texts), m_installed->prompter);
}

void TestStartForm::windowAndArea()
{
    QCOMPARE(m_form->centralWidget(), &m_form->area());
    QCOMPARE(m_form->area().background().color(), QColor(0x40, 0x40, 0x40));
    // The form has not been shown yet, so the maximised state is already set when it is
    // constructed.
    QVERIFY(m_form->windowState() & Qt::WindowMaximized);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("TARVIN\u00AE/BRESOL-FT-CFG 2.99.13  |  QZ_FIRM01"));
    // The title is taken from the session when showFirmFolderCaption() is called, so the state is
    // changed before the call.
    m_installed->session.state.MainWindowCaption = QStringLiteral("other caption");
    m_form->showFirmFolderCaption();
    QCOMPARE(m_form->windowTitle(), QStringLiteral("other caption"));
}

void TestStartForm::menuTreeInOrder_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("MDatei") << "MDatei"
                            << QStringList{"MStart", "MStammdaten", "MBaugruppe", "ms11", "C150", "GrundConfig",
                                           "laender", "ms15", "MEnde"};
    QTest::newRow("mFormteil") << "mFormteil"
                               << QStringList{"MDetail1", "MDetail3", "MDetail6", "MDetail7", "MDetail9", "MDetail10"};
    QTest::newRow("Stammdaten") << "Stammdaten"
                                << QStringList{"Verwaltung_Angebote", "Verwaltung_Baugruppen", "ms30",
                                               "MaschinenGrundDaten", "MaschenErweiterteDaten1",
                                               "MaschenErweiterteDaten2", "Peripherie",
                                               QStringLiteral("ZuordnungSpritzgie\u00DFmaschinen"), "Kunststoffe",
                                               "Masterbatch", "Verpackungskosten", "Zusatzteile", "Fertigungskosten",
                                               "Fertigung_Maschinen", "Fertigung_Personal", "ms31",
                                               "Maschinenstundensatz"};
    QTest::newRow("MDialog") << "MDialog"
                             << QStringList{"MDialog1", "Ms41", "MDialog2", "MDialog3", "MDialog4", "MDialog5",
                                            "MDialog6", "MDialog7", "MDialog8", "MDialog9", "MDialog10", "MDialog11",
                                            "MDialog12", "MDialog13", "MDialog14", "MS42", "MResult", "ms43",
                                            "MChangeAllDialog"};
    QTest::newRow("MOptionen") << "MOptionen"
                               << QStringList{"MDatenSchnittstelle", "ms52", "MOptionenOstrel", "ms53", "c250"};
    QTest::newRow("MInfo") << "MInfo" << QStringList{"MInfoProg", "ms61", "mHotline", "ms63", "systeminfo"};
}

void TestStartForm::menuTreeInOrder()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, items);
    QStringList menus;
    for (QAction *action : m_form->menuBar()->actions())
        menus << action->objectName();
    // Menus are compared as a whole list, so an additional or misplaced menu fails as well as a
    // missing one.
    QCOMPARE(menus, kTopMenus);

    const QMenu *found = m_form->findChild<QMenu *>(menu);
    QVERIFY(found);
    // Separators are recognised by name: "ms" in any letter case, followed by nothing but digits.
    // "Ms41" and "MS42" match, while "MStart" does not. The loop compares this with isSeparator()
    // in both directions, so a new separator has to follow the naming and an ordinary item must
    // stay clear of it.
    static const QRegularExpression separatorName(QStringLiteral("^ms\\d+$"),
                                                  QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (const QAction *action : found->actions()) {
        names << action->objectName();
        QCOMPARE(action->isSeparator(), separatorName.match(action->objectName()).hasMatch());
    }
    QCOMPARE(names, items);
}

// Captions that the form carries from construction, before setMenuCaptions() has been called.
// captionsAfterLoad_data() has the counterparts.
void TestStartForm::designCaptions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("MDatei") << "MDatei" << "Datei";
    QTest::newRow("MStammdaten") << "MStammdaten" << "Auftragsdaten";
    QTest::newRow("C150") << "C150" << "C150: 1-Blatt-Setup";
    QTest::newRow("laender") << "laender" << QStringLiteral("L\u00E4ndereinstellungen");
    QTest::newRow("MEnde") << "MEnde" << "&Ende";
    QTest::newRow("MDetail10") << "MDetail10" << "D10";
    // Name and caption are crossed in this row and the next, and captionsAfterLoad_data() expects
    // the same crossing. Go by the caption for what the user sees and by the object name for what
    // the code triggers.
    QTest::newRow("Verpackungskosten") << "Verpackungskosten" << "Zusatzteile";
    QTest::newRow("Zusatzteile") << "Zusatzteile" << "Verpackungskosten";
    QTest::newRow("Zuordnung") << QStringLiteral("ZuordnungSpritzgie\u00DFmaschinen")
                               << QStringLiteral("ZuordnungSpritzgie\u00DFmaschinen /Per");
    QTest::newRow("MDialog2") << "MDialog2" << QStringLiteral("Felder: Spritzgie\u00DFmaschinen");
    QTest::newRow("MDialog11") << "MDialog11" << "Felder: Fertigungskosten";
    QTest::newRow("MDialog12") << "MDialog12" << "DB: Felder: Fertigung_Maschinen";
    QTest::newRow("MDialog14") << "MDialog14" << "DB: Felder: Maschinenkosten";
    QTest::newRow("MOptionenOstrel") << "MOptionenOstrel" << "Sonderoption: DB in '100'";
    QTest::newRow("c250") << "c250" << QStringLiteral("Daten nach Version 2.50 oder h\u00F6her konvertieren");
    QTest::newRow("MInfoProg") << "MInfoProg" << "Info Prgramm";
}

void TestStartForm::designCaptions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QVERIFY(item(name));
    QCOMPARE(item(name)->text(), caption);
}

void TestStartForm::captionsAfterLoad_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // Puts the language in front of the item name, as in ".GER MDatei", because many items occur
    // in both languages and the rows should stay distinguishable in the output.
    const auto row = [](const char *name, const QString &language, const QString &caption) {
        QTest::addRow("%s %s", qPrintable(language), name) << language << QString::fromUtf8(name) << caption;
    };
    const QString ger = QStringLiteral(".GER");
    const QString eng = QStringLiteral(".ENG");
    // The ampersand marks the following letter as the keyboard mnemonic, and it is part of the
    // text that is compared.
    row("MDatei", ger, QStringLiteral("&Datei"));
    row("MDatei", eng, QStringLiteral("&File"));
    row("MStart", eng, QStringLiteral("Start"));
    row("MStammdaten", ger, QStringLiteral("C100: Auftragsdaten"));
    row("MStammdaten", eng, QStringLiteral("C100: Order data"));
    row("MBaugruppe", eng, QStringLiteral("C101: Assembly management"));
    // Keeps its design caption even with the English texts loaded. The c250 row further down does
    // the same.
    row("C150", eng, QStringLiteral("C150: 1-Blatt-Setup"));
    row("GrundConfig", eng, QStringLiteral("C200: Basic configuration"));
    row("laender", ger, QStringLiteral("C201: L\u00E4ndereinstellungen"));
    row("laender", eng, QStringLiteral("C201: Country settings"));
    row("MEnde", eng, QStringLiteral("E&xit"));
    row("mFormteil", eng, QStringLiteral("&Part costs"));
    // The firm's own texts of configuration file 4 stay in the firm's wording.
    row("MDetail1", eng, QStringLiteral("C202: Grunddaten"));
    row("MDetail10", ger, QStringLiteral("C210: Zuschl\u00E4ge / DB"));
    row("Stammdaten", eng, QStringLiteral("Master data"));
    row("Verwaltung_Angebote", eng, QStringLiteral("Order data"));
    row("Verwaltung_Baugruppen", ger, QStringLiteral("Baugruppenverwaltung"));
    row("MaschinenGrundDaten", ger, QStringLiteral("C300: Spritzgie\u00DFmaschinen"));
    row("Verpackungskosten", ger, QStringLiteral("C300: Zusatzteile"));
    row("Zusatzteile", ger, QStringLiteral("C300: Verpackungskosten"));
    row("Fertigung_Personal", ger, QStringLiteral("C300: Fertigung: Personal"));
    row("Maschinenstundensatz", ger, QStringLiteral("C301: Maschinenstundens\u00E4tze"));
    row("Maschinenstundensatz", eng, QStringLiteral("C301: Machine hourly rates"));
    row("MDialog", eng, QStringLiteral("Dialog texts"));
    row("MDialog2", ger, QStringLiteral("C400: Feldtexte : Spritzgie\u00DFmaschinen"));
    row("MDialog12", eng, QStringLiteral("C400: Field texts : Fertigung: Maschinen"));
    row("MDialog14", ger, QStringLiteral("C400: Feldtexte : Maschinenkosten"));
    row("MOptionen", eng, QStringLiteral("&Options"));
    row("MDatenSchnittstelle", eng, QStringLiteral("C501: Data interface"));
    row("MOptionenOstrel", ger, QStringLiteral("Option 'DB in 100'"));
    row("MOptionenOstrel", eng, QStringLiteral("Option 'DB in 100'"));
    row("c250", eng, QStringLiteral("Daten nach Version 2.50 oder h\u00F6her konvertieren"));
    row("MInfo", eng, QStringLiteral("&Info"));
    row("mHotline", eng, QStringLiteral("Hotline"));
}

void TestStartForm::captionsAfterLoad()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    // Loading replaces the texts in the session; the visible captions are renewed by the call that
    // follows.
    loadLanguage(language);
    m_form->setMenuCaptions();
    QVERIFY(item(name));
    QCOMPARE(item(name)->text(), caption);
}

void TestStartForm::emptyEntryGivesTheCodeAlone()
{
    // One text entry feeds two items. MStammdaten puts the code "C100: " in front of it,
    // Verwaltung_Angebote shows the text alone, so clearing the entry leaves "C100: " for the
    // first and nothing for the second.
    m_installed->session.texts.setEntry(u"FTConfig", 1, 2, QString());
    m_form->setMenuCaptions();
    QCOMPARE(item(QStringLiteral("MStammdaten"))->text(), QStringLiteral("C100: "));
    QCOMPARE(item(QStringLiteral("Verwaltung_Angebote"))->text(), QString());

    // An empty text must not cost the item its function: it is still enabled by its registered
    // screen and opens it.
    registerTargets(*m_form, m_installed->session, *m_host, {QStringLiteral("C100")});
    m_form->enableMainMenus();
    QVERIFY(item(QStringLiteral("MStammdaten"))->isEnabled());
    item(QStringLiteral("MStammdaten"))->trigger();
    QCOMPARE(openScreens(*m_form), QStringList{QStringLiteral("C100")});
}

void TestStartForm::menusSwitchTogether()
{
    // The menus start switched off, before any call. The message names the menu, since a failure
    // inside the loop would not tell which one it was.
    for (const QString &menu : kTopMenus)
        QVERIFY2(!item(menu)->isEnabled(), qPrintable(menu));
    m_form->enableMainMenus();
    for (const QString &menu : kTopMenus)
        QVERIFY2(item(menu)->isEnabled(), qPrintable(menu));
    m_form->disableMainMenus();
    for (const QString &menu : kTopMenus)
        QVERIFY2(!item(menu)->isEnabled(), qPrintable(menu));
}

// The expected values hold with only C100 and C300 registered. Items that need another screen are
// off, while the start menu, the end, the exchange of texts and the system information are on
// without having a target screen registered here.
void TestStartForm::itemsFollowTheRegisteredScreens_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("registered screen") << "MStammdaten" << true;
    QTest::newRow("unregistered screen") << "MBaugruppe" << false;
    QTest::newRow("master-data editor registered") << "Verpackungskosten" << true;
    QTest::newRow("projects table in the editor") << "Verwaltung_Baugruppen" << true;
    QTest::newRow("dialog text editor missing") << "MDialog1" << false;
    QTest::newRow("result texts") << "MResult" << false;
    QTest::newRow("info window missing") << "MInfoProg" << false;
    QTest::newRow("special option missing") << "MOptionenOstrel" << false;
    // Stays off in both rounds of the test, even after the further screens have been registered.
    QTest::newRow("c250 never") << "c250" << false;
    QTest::newRow("exchange of all texts") << "MChangeAllDialog" << true;
    QTest::newRow("start menu") << "MStart" << true;
    QTest::newRow("end") << "MEnde" << true;
    QTest::newRow("system information") << "systeminfo" << true;
}

void TestStartForm::itemsFollowTheRegisteredScreens()
{
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    // Registered after the window was built, as the program does.
    registerTargets(*m_form, m_installed->session, *m_host, {QStringLiteral("C100"), QStringLiteral("C300")});
    m_form->enableMainMenus();
    QCOMPARE(item(name)->isEnabled(), enabled);

    // Registering later counts the next time the menus come back.
    registerTargets(*m_form, m_installed->session, *m_host,
                    {QStringLiteral("C101"), QStringLiteral("C400"), QStringLiteral("InfoPr"),
                     QStringLiteral("Opt_Ostrel")});
    // Availability is worked out when the menus are enabled, so switching them off and on again
    // picks up the new registrations. By now every row except c250 has what it needs.
    m_form->disableMainMenus();
    m_form->enableMainMenus();
    QCOMPARE(item(name)->isEnabled(), name != QLatin1String("c250"));
}

void TestStartForm::screenItemsOpenTheirScreen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    // The code cannot be calculated from the item name: MDetail1 opens C202 and MDetail7 opens
    // C208, yet MDetail9 opens C209 and MDetail10 opens C210. A new item therefore needs its own
    // row.
    const char *rows[][2] = {{"MStammdaten", "C100"}, {"MBaugruppe", "C101"},  {"C150", "C150"},
                             {"GrundConfig", "C200"}, {"laender", "C201"},     {"MDetail1", "C202"},
                             {"MDetail3", "C204"},    {"MDetail6", "C207"},    {"MDetail7", "C208"},
                             {"MDetail9", "C209"},    {"MDetail10", "C210"},   {"Maschinenstundensatz", "C301"},
                             {"MDatenSchnittstelle", "C501"}, {"MOptionenOstrel", "Opt_Ostrel"},
                             {"MInfoProg", "InfoPr"}, {"mHotline", "hotline"}};
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
}

void TestStartForm::screenItemsOpenTheirScreen()
{
    QFETCH(QString, name);
    QFETCH(QString, code);
    // Only the code of this row is registered, so an item with a different target would stay
    // disabled and fail at the next check.
    registerTargets(*m_form, m_installed->session, *m_host, {code});
    m_form->enableMainMenus();
    QVERIFY(item(name)->isEnabled());
    item(name)->trigger();
    QCOMPARE(openScreens(*m_form), QStringList{code});
    // The screen switched the menus off as it opened.
    QVERIFY(!item(QStringLiteral("MDatei"))->isEnabled());
}

// Table and text block agree for the lower numbers but drift apart for the two project tables: 14
// goes with block 15, and 15 with block 16. That is why both are checked.
void TestStartForm::masterDataItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("textBlock");
    QTest::newRow("Verpackungskosten") << "Verpackungskosten" << 8 << 8;
    QTest::newRow("Zusatzteile") << "Zusatzteile" << 9 << 9;
    QTest::newRow("Verwaltung_Angebote") << "Verwaltung_Angebote" << 14 << 15;
    QTest::newRow("Verwaltung_Baugruppen") << "Verwaltung_Baugruppen" << 15 << 16;
    QTest::newRow("MaschinenGrundDaten") << "MaschinenGrundDaten" << 1 << 1;
    QTest::newRow("Fertigungskosten") << "Fertigungskosten" << 10 << 10;
    QTest::newRow("Fertigung_Maschinen") << "Fertigung_Maschinen" << 12 << 12;
}

void TestStartForm::masterDataItems()
{
    QFETCH(QString, name);
    QFETCH(int, table);
    QFETCH(int, textBlock);
    Session &session = m_installed->session;
    m_form->navigator().add(QStringLiteral("C300"), [this, &session] {
        // Written while the factory runs, which proves that the item sets both numbers before it
        // opens the editor. Verwaltung_Angebote logs "14/15". A second opening would add a second
        // line and fail the comparison.
        m_editorLog << QStringLiteral("%1/%2").arg(session.state.TabellenNr).arg(session.state.TextBlockNr);
        return new TargetScreen(QStringLiteral("C300"), session, *m_host);
    });
    m_form->enableMainMenus();
    item(name)->trigger();
    QCOMPARE(m_editorLog, QStringList{QStringLiteral("%1/%2").arg(table).arg(textBlock)});
    QCOMPARE(openScreens(*m_form), QStringList{QStringLiteral("C300")});
    // overrideCursor() returns null when no override is active, so a wait cursor set during
    // opening has to be taken back again.
    QVERIFY(!QApplication::overrideCursor());
}

// There is no common offset between item and text block: MDialog2 gives 1 and MDialog11 gives 10,
// but MDialog12 gives 12, MDialog14 gives 14 and MDialog1 gives 20.
void TestStartForm::dialogTextItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("textBlock");
    QTest::newRow("MDialog1") << "MDialog1" << 20;
    QTest::newRow("MDialog2") << "MDialog2" << 1;
    QTest::newRow("MDialog11") << "MDialog11" << 10;
    QTest::newRow("MDialog12") << "MDialog12" << 12;
    QTest::newRow("MDialog14") << "MDialog14" << 14;
    QTest::newRow("MResult") << "MResult" << 22;
}

void TestStartForm::dialogTextItems()
{
    QFETCH(QString, name);
    QFETCH(int, textBlock);
    Session &session = m_installed->session;
    m_form->navigator().add(QStringLiteral("C400"), [this, &session] {
        // As with the master data, the number is recorded at creation, so it has to be in the
        // session before the screen opens.
        m_editorLog << QString::number(session.state.TextBlockNr);
        return new TargetScreen(QStringLiteral("C400"), session, *m_host);
    });
    m_form->enableMainMenus();
    item(name)->trigger();
    QCOMPARE(m_editorLog, QStringList{QString::number(textBlock)});
    QCOMPARE(openScreens(*m_form), QStringList{QStringLiteral("C400")});
}

// The captions follow the replaced texts only once the third question has
// written them.
void TestStartForm::changeAllDialogTextsItem_data()
{
    QTest::addColumn<bool>("third");
    QTest::newRow("Yes Yes Yes") << true;
    QTest::newRow("Yes Yes No") << false;
}

void TestStartForm::changeAllDialogTextsItem()
{
    QFETCH(bool, third);
    Session &session = m_installed->session;
    // A wording that differs from the standard name makes the replacement visible. The captions
    // are set from it right away, so the menu shows it before the exchange begins.
    session.config.IndividualDialogName[1] = QStringLiteral("eigene Grunddaten");
    m_form->setMenuCaptions();
    m_form->enableMainMenus();
    // Taken after the preparations, so a difference at the end can come only from the menu item.
    const auto before = m_installed->fingerprint();
    // The answers are queued up front because the questions are asked while trigger() is running.
    for (PromptAnswer answer : {PromptAnswer::Yes, PromptAnswer::Yes, third ? PromptAnswer::Yes : PromptAnswer::No})
        m_installed->prompter.queue(answer);
    item(QStringLiteral("MChangeAllDialog"))->trigger();

    QCOMPARE(m_installed->prompter.asked().size(), 3);
    const QString standardName = session.texts.ftdial1(2, 1);
    QVERIFY(!standardName.isEmpty());
    // The name in memory is replaced in both rows. Answering the third question with No holds back
    // just the stored data and the caption, which the next two comparisons show.
    QCOMPARE(session.config.IndividualDialogName[1], standardName);
    QCOMPARE(item(QStringLiteral("MDetail1"))->text(),
             QStringLiteral("C202: ") + (third ? standardName : QStringLiteral("eigene Grunddaten")));
    QCOMPARE(m_installed->fingerprint() != before, third);
}

void TestStartForm::startItemShowsOneStartMenu()
{
    m_form->enableMainMenus();
    item(QStringLiteral("MStart"))->trigger();
    item(QStringLiteral("MStart"))->trigger();
    QCOMPARE(openScreens(*m_form), QStringList{QStringLiteral("C01")});
    // A repeated start leaves a single start menu. CentredForm is set as well, which
    // resizeRecentresTheStartMenu() depends on.
    QCOMPARE(m_installed->session.state.CentredForm, QStringLiteral("StartMenue"));
}

void TestStartForm::closeAnsweredNo()
{
    // The window is shown first, since otherwise isVisible() after the declined close would say
    // nothing.
    m_form->show();
    QSignalSpy declined(m_form.get(), &StartForm::exitDeclined);
    m_installed->prompter.queue(PromptAnswer::No);
    // close() returns false when the window refuses the close event, which is how the No answer
    // gets back to the caller.
    QVERIFY(!m_form->close());
    QVERIFY(m_form->isVisible());
    QCOMPARE(declined.count(), 1);
    QCOMPARE(m_installed->prompter.asked().size(), 1);
    const PromptMessage &asked = m_installed->prompter.asked().first();
    QCOMPARE(asked.title, QStringLiteral("Programm beenden"));
    QCOMPARE(asked.text, QStringLiteral("Wollen Sie TARVIN beenden?"));
    QCOMPARE(asked.buttons, PromptButtons::YesNo);
}

void TestStartForm::closeAnsweredYesWritesNothing()
{
    m_form->show();
    m_form->showStartMenu();
    // Taken with the start menu already open, so the comparison at the end covers the closing
    // alone.
    const auto before = m_installed->fingerprint();
    QSignalSpy declined(m_form.get(), &StartForm::exitDeclined);
    m_installed->prompter.queue(PromptAnswer::Yes);
    QVERIFY(m_form->close());
    QVERIFY(!m_form->isVisible());
    QCOMPARE(declined.count(), 0);
    QCOMPARE(m_installed->prompter.asked().size(), 1);
    QCOMPARE(m_installed->fingerprint(), before);
}

void TestStartForm::endItemAsksTheExitQuestion()
{
    m_form->show();
    m_form->enableMainMenus();
    QSignalSpy declined(m_form.get(), &StartForm::exitDeclined);
    m_installed->prompter.queue(PromptAnswer::No);
    item(QStringLiteral("MEnde"))->trigger();
    QCOMPARE(m_installed->prompter.asked().size(), 1);
    QVERIFY(m_form->isVisible());
    QCOMPARE(declined.count(), 1);

    // The same window is asked a second time. trigger() does nothing on a disabled action, so this
    // also requires that the menus are still on after the first answer of No.
    m_installed->prompter.queue(PromptAnswer::Yes);
    item(QStringLiteral("MEnde"))->trigger();
    QVERIFY(!m_form->isVisible());
}

void TestStartForm::resizeRecentresTheStartMenu()
{
    // The form starts maximised; this state is dropped so that resize() determines the size.
    m_form->setWindowState(Qt::WindowNoState);
    m_form->resize(1000, 700);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    registerTargets(*m_form, m_installed->session, *m_host, {QStringLiteral("C100")});
    m_form->navigator().open(QStringLiteral("C100"));
    // Taken while the registered screen is the only subwindow, so first() cannot be the start
    // menu.
    QMdiSubWindow *other = m_form->area().subWindowList().first();
    const QPoint otherPlace = other->pos();
    m_form->showStartMenu();
    const QMdiSubWindow *menu = m_form->area().findChild<StartMenue *>()->subWindow();
    const QWidget *viewport = m_form->area().viewport();
    // Works out the distance anew at each call, so it follows later moves. manhattanLength() adds
    // both axes: an offset of (1, 1) is within the limit of 2, while (2, 1) gives 3 and fails.
    const auto centredOffset = [&] { return (menu->geometry().center() - viewport->rect().center()).manhattanLength(); };
    QVERIFY2(centredOffset() <= 2, qPrintable(QString::number(centredOffset())));

    // Resizing has to move the start menu by the time the next line runs, as there is no wait in
    // between, and must leave the other window where it is.
    m_form->resize(1400, 900);
    QVERIFY2(centredOffset() <= 2, qPrintable(QString::number(centredOffset())));
    QCOMPARE(other->pos(), otherPlace);

    // Only while CentredForm names the start menu.
    const QPoint centred = menu->pos();
    // With the name cleared, the menu must stay put. Going from 1400 x 900 to 1100 x 750 shifts
    // the middle by 150 and 75 pixels, so an unchanged position cannot be a rounding effect.
    m_installed->session.state.CentredForm.clear();
    m_form->resize(1100, 750);
    QCOMPARE(menu->pos(), centred);
}

QTEST_MAIN(TestStartForm)
#include "tst_startform.moc"
