#include "platform/FileDialogs.h"

#include "core/readings/FileNames.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

namespace {

// The dialog's own name box, which Qt's widget-based dialog names so.
QLineEdit* NameBox(QFileDialog& dialog) {
    return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// Qt's own dialog everywhere, so default suffix and filters behave the same on every desktop.
// Every way of choosing (the button, Enter, a double click) ends in accept(), where the
// program's check may refuse the choice and leave the dialog open for another.
class ReadingFileDialog final : public QFileDialog {
public:
    ReadingFileDialog(QWidget* parent, const QString& title, const QString& filter,
                      const ChoiceCheck& check)
        : QFileDialog(parent, title, QString(), filter), m_check(check) {}

    void accept() override {
        QStringList files = selectedFiles();
        if (acceptMode() == AcceptSave && !defaultSuffix().isEmpty() && !files.isEmpty() &&
            !QFileInfo(files.first()).isDir())
            files = {withSuffix(files.first())};
        // A folder is entered by the dialog itself, and a missing file to open is its own
        // message.
        if (!files.isEmpty() && m_check && !QFileInfo(files.first()).isDir() &&
            (acceptMode() == AcceptSave || QFileInfo::exists(files.first())) &&
            !m_check(this, files.first()))
            return;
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
    // The name the save really writes, put in the name box, so that the question before
    // replacing a file (asked by QFileDialog::accept) concerns that file.
    QString withSuffix(const QString& chosen) {
        const QString written = QString::fromStdString(
            parsiva::NameWithExtension(chosen.toStdString(), defaultSuffix().toStdString()));
        if (written == chosen)
            return chosen;
        QLineEdit* name = NameBox(*this);
        if (!name)
            return chosen;
        // A file picked in the list outweighs the box: let go of it, so the box decides.
        if (auto* list = findChild<QAbstractItemView*>(QStringLiteral("listView")))
            list->selectionModel()->clearSelection();
        // The box holds the name as typed, with or without its folder: the ending goes after it,
        // or, where the dialog read the box otherwise, the whole name goes in its place.
        name->setText(name->text() + written.mid(chosen.size()));
        if (selectedFiles().value(0) != written)
            name->setText(written);
        return written;
    }

    ChoiceCheck m_check;
};

QString RunDialog(QWidget* parent, const QString& title, const QString& filter,
                  const QString& defaultSuffix, QFileDialog::AcceptMode mode,
                  const ChoiceCheck& check, const QString& initialName = {}) {
    ReadingFileDialog dialog(parent, title, QtFileDialogs::toQtFilter(filter), check);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.selectFile(initialName);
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
