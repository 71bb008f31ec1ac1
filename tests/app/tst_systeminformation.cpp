#include "app/systeminformation.h"
#include "common/scriptedprompter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarvin;

// Looks for the system information program on a search path of its own.
class TestSystemInformation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void noProgramGivesTheMessage();
    void theFirstProgramFoundIsStarted();

private:
    void installProgram(const QString &name);

    // Shared by both tests and not emptied between them, so the test that finds no program has to
    // stay declared first.
    QTemporaryDir m_bin;
    QByteArray m_savedPath;
};

void TestSystemInformation::init()
{
    m_savedPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(m_bin.path()));
}

void TestSystemInformation::cleanup()
{
    qputenv("PATH", m_savedPath);
}

// A stand-in program that leaves a file named after itself when it runs.
void TestSystemInformation::installProgram(const QString &name)
{
    QFile script(m_bin.filePath(name));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // PATH holds no other tools, so the script keeps to shell builtins: run as /tmp/x/info it
    // creates /tmp/x/ran-info.
    script.write("#!/bin/sh\n: > \"${0%/*}/ran-${0##*/}\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestSystemInformation::noProgramGivesTheMessage()
{
    ScriptedPrompter prompter;
    StartSysInfo(prompter);
    QCOMPARE(prompter.asked().size(), 1);
    QCOMPARE(prompter.asked().first().text, QStringLiteral("Systeminformationen sind momentan nicht verfügbar"));
    QCOMPARE(prompter.asked().first().buttons, PromptButtons::Ok);
}

void TestSystemInformation::theFirstProgramFoundIsStarted()
{
#ifndef Q_OS_UNIX
    QSKIP("the stand-in programs are shell scripts");
#else
    const QStringList programs = SystemInformationPrograms();
    // The first name stays missing, so the search has to pass over it.
    installProgram(programs.at(1));
    installProgram(programs.at(2));
    ScriptedPrompter prompter;
    StartSysInfo(prompter);
    QVERIFY(prompter.asked().isEmpty());
    QTRY_VERIFY(QFile::exists(m_bin.filePath(QStringLiteral("ran-") + programs.at(1))));
    QVERIFY(!QFile::exists(m_bin.filePath(QStringLiteral("ran-") + programs.at(2))));
#endif
}

QTEST_GUILESS_MAIN(TestSystemInformation)
#include "tst_systeminformation.moc"
