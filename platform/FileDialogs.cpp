#include "platform/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QProxyStyle>

namespace {

// Draws a combo box's shown text left to right: a painter starts with the application's direction,
// whatever the box's own, and a path drawn right to left moves its leading slash to the far end.
class LeftToRightLabel final : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element != CE_ComboBoxLabel)
            return QProxyStyle::drawControl(element, option, painter, widget);
        painter->save();
        painter->setLayoutDirection(Qt::LeftToRight);
        QProxyStyle::drawControl(element, option, painter, widget);
        painter->restore();
    }
};

// Qt's own dialog everywhere, so default suffix and filters behave the same on every desktop.
// Every way of choosing (the button, Enter, a double click) ends in accept(), where the
// program's check may refuse the choice and leave the dialog open for another.
class ReadingFileDialog final : public QFileDialog {
public:
    ReadingFileDialog(QWidget* parent, const QString& title, const QString& filter,
                      const ChoiceCheck& check)
        : QFileDialog(parent, title, QString(), filter), m_check(check) {}

    void accept() override {
        const QStringList files = selectedFiles();
        // A folder is entered by the dialog itself, and a missing file to open is its own
        // message.
        if (!files.isEmpty() && m_check && !QFileInfo(files.first()).isDir() &&
            (acceptMode() == AcceptSave || QFileInfo::exists(files.first())) &&
            !m_check(this, files.first()))
            return;
        QFileDialog::accept();
    }

private:
    ChoiceCheck m_check;
};

QString RunDialog(QWidget* parent, const QString& title, const QString& filter,
                  const QString& defaultSuffix, QFileDialog::AcceptMode mode,
                  const ChoiceCheck& check) {
    ReadingFileDialog dialog(parent, title, QtFileDialogs::toQtFilter(filter), check);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.isRightToLeft()) {
        // Paths and patterns read left to right; in a right-to-left dialog their slashes and
        // stars would move to the wrong end. The folder box and the name box, where a path may
        // be typed, read left to right, and the filter shows its patterns set apart, while the
        // dialog still reads the plain ones.
        if (auto* name = dialog.findChild<QWidget*>(QStringLiteral("fileNameEdit")))
            name->setLayoutDirection(Qt::LeftToRight);
        if (auto* folder = dialog.findChild<QWidget*>(QStringLiteral("lookInCombo"))) {
            folder->setLayoutDirection(Qt::LeftToRight);
            auto* style = new LeftToRightLabel;
            style->setParent(folder);
            folder->setStyle(style);
        }
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setNameFilter(QtFileDialogs::toIsolatedFilter(filter));
    }
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.selectFile(QString());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : QFileInfo(files.first()).absoluteFilePath();
}

} // namespace

QString QtFileDialogs::toQtFilter(const QString& filter) {
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return filter;
    const QString description = filter.left(bar).trimmed();
    const QString patterns = QLatin1Char('(') + filter.mid(bar + 1).trimmed() + QLatin1Char(')');
    // A description that already shows its patterns is not given them twice.
    if (description.endsWith(patterns))
        return description;
    return description + QLatin1Char(' ') + patterns;
}

QString QtFileDialogs::toIsolatedFilter(const QString& filter) {
    const QString plain = toQtFilter(filter);
    const qsizetype open = plain.lastIndexOf(QLatin1Char('('));
    if (open < 0 || !plain.endsWith(QLatin1Char(')')))
        return plain;
    const QString patterns = plain.mid(open + 1, plain.size() - open - 2);
    // Shown: the description, then the patterns between isolates; the last parenthesis, which the
    // dialog hides, keeps the plain patterns it filters by.
    return plain.left(open).trimmed() + QStringLiteral(" (") + QChar(0x2066) + patterns +
           QChar(0x2069) + QStringLiteral(") (") + patterns + QLatin1Char(')');
}

QString QtFileDialogs::getSaveFileName(QWidget* parent, const QString& title, const QString& filter,
                                       const QString& defaultSuffix, const ChoiceCheck& check) {
    return RunDialog(parent, title, filter, defaultSuffix, QFileDialog::AcceptSave, check);
}

QString QtFileDialogs::getOpenFileName(QWidget* parent, const QString& title, const QString& filter,
                                       const QString& defaultSuffix, const ChoiceCheck& check) {
    return RunDialog(parent, title, filter, defaultSuffix, QFileDialog::AcceptOpen, check);
}
