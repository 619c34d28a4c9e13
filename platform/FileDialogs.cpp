#include "platform/FileDialogs.h"

#include "core/readings/FileNames.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QProxyStyle>

namespace {

// The dialog's own name box, which Qt's widget-based dialog names so.
QLineEdit* NameBox(QFileDialog& dialog) {
    return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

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

    // The file really chosen: in a save dialog, the name that will be written.
    QString chosen() const { return m_chosen; }

    void accept() override {
        const QStringList files = selectedFiles();
        // A folder is entered by the dialog itself.
        if (files.isEmpty() || QFileInfo(files.first()).isDir()) {
            QFileDialog::accept();
            return;
        }
        if (acceptMode() == AcceptSave) {
            acceptSave(files.first());
            return;
        }
        // A missing file to open is the dialog's own message.
        if (m_check && QFileInfo::exists(files.first()) && !m_check(this, files.first()))
            return;
        m_chosen = files.first();
        QFileDialog::accept();
    }

protected:
    void showEvent(QShowEvent* event) override {
        QFileDialog::showEvent(event);
        // A name given to start with: typing replaces all of it but its suffix.
        QLineEdit* name = NameBox(*this);
        const QString ending = QLatin1Char('.') + defaultSuffix();
        if (name && !defaultSuffix().isEmpty() && name->text().endsWith(ending))
            name->setSelection(0, static_cast<int>(name->text().size() - ending.size()));
    }

private:
    // Qt adds the default suffix only to a name without a dot, and would ask about replacing the
    // name as typed: the name written and the question both follow the core's rule instead.
    void acceptSave(const QString& typed) {
        const QString written = defaultSuffix().isEmpty()
                                    ? typed
                                    : QString::fromStdString(parsiva::NameWithExtension(
                                          typed.toStdString(), defaultSuffix().toStdString()));
        const QFileInfo info(written);
        if (info.isDir()) {
            setDirectory(written);
            return;
        }
        if (m_check && !m_check(this, written))
            return;
        if (info.exists() &&
            QMessageBox::warning(this, windowTitle(),
                                 QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                                     .arg(info.fileName()),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) != QMessageBox::Yes)
            return;
        m_chosen = written;
        QDialog::accept();
    }

    ChoiceCheck m_check;
    QString m_chosen;
};

QString RunDialog(QWidget* parent, const QString& title, const QString& filter,
                  const QString& defaultSuffix, QFileDialog::AcceptMode mode,
                  const ChoiceCheck& check, const QString& initialName = {}) {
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
    dialog.selectFile(initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.chosen().isEmpty())
        return {};
    return QFileInfo(dialog.chosen()).absoluteFilePath();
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
                                       const QString& defaultSuffix, const ChoiceCheck& check,
                                       const QString& initialName) {
    return RunDialog(parent, title, filter, defaultSuffix, QFileDialog::AcceptSave, check,
                     initialName);
}

QString QtFileDialogs::getOpenFileName(QWidget* parent, const QString& title, const QString& filter,
                                       const QString& defaultSuffix, const ChoiceCheck& check) {
    return RunDialog(parent, title, filter, defaultSuffix, QFileDialog::AcceptOpen, check);
}
