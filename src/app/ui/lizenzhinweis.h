#pragma once

#include <QWidget>

class QAbstractButton;
class QLabel;
class QMdiArea;
class QPlainTextEdit;
class QPushButton;

namespace tarvin {

// The terms-of-use notice shown at start: the language choice, the terms text
// (a click enlarges it, a double click returns it to its small box), the version,
// and the buttons that confirm or stop. While start-up reads its files the notice
// stays on the screen and its text box shows the progress.
class Lizenzhinweis : public QWidget
{
    Q_OBJECT

public:
    explicit Lizenzhinweis(const QString &versionText, QWidget *parent = nullptr);

    // Opens the notice as a frameless child window in the middle of the area.
    void showIn(QMdiArea &area);
    // Sets the option of the language (".GER" or ".ENG") and shows its texts.
    void showLanguage(const QString &languageSuffix);
    QString chosenLanguage() const;

    void hideButtons();
    void showProgress(const QString &text);
    // The notice closes only when start-up is done with it.
    void leave();

    // Small and enlarged places of the terms text box, in twips.
    static QRect smallTextBoxTwips();
    static QRect largeTextBoxTwips();

signals:
    void languageChosen(const QString &languageSuffix);
    void confirmed();
    void stopped();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QAbstractButton *languageOption(const QString &caption, const QString &languageSuffix, int leftTwips);
    void placeTwips(QWidget *widget, const QRect &twips);

    QAbstractButton *m_german;
    QAbstractButton *m_english;
    QPlainTextEdit *m_terms;
    QLabel *m_version;
    QPushButton *m_confirm;
    QPushButton *m_stop;
    bool m_leaving = false;
};

} // namespace tarvin
