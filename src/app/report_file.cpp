// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report_file.h"

#include <QFileDialog>

namespace slabpunch::app {

QString reportFileName(const QString& sheetName)
{
    static const QString jpg = QStringLiteral(".jpg");
    if (sheetName.endsWith(jpg, Qt::CaseInsensitive))
        return sheetName.left(sheetName.size() - jpg.size()) + QStringLiteral(".pdf");
    return sheetName + QStringLiteral(".pdf");
}

QString chooseReportFile(QWidget& window)
{
    const QString name = QStringLiteral("SaveDialog2");
    auto* dialog = window.findChild<QFileDialog*>(name, Qt::FindDirectChildrenOnly);
    if (!dialog) {
        dialog = new QFileDialog(&window);
        dialog->setObjectName(name);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setNameFilter(QStringLiteral("pdf (*.pdf)"));
        dialog->setDefaultSuffix(QStringLiteral("pdf"));
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
    }
    if (dialog->exec() != QDialog::Accepted)
        return {};
    const QStringList files = dialog->selectedFiles();
    if (files.isEmpty())
        return {};
    // Offered again the next time.
    dialog->selectFile(files.constFirst());
    return files.constFirst();
}

} // namespace slabpunch::app
