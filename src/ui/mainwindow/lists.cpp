// The pages' paste and copy menus, and the input value their fields give.
#include "ui/mainwindow/mainwindow.h"
#include "ui/pages/categorypage.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>

namespace kovr {

void TfrmKovr::InputChange(double value)
{
    InputValue = value;
    Recompute();
}

void TfrmKovr::PasteClick()
{
    Page(ShownCategory)->Paste();
}

void TfrmKovr::ShowCopyMenu(const QPoint &global, const QString &name, const QString &value)
{
    tStringForCopy.Name = name;
    tStringForCopy.Value = value;
    pmListView->popup(global);
}

void TfrmKovr::CopyClick(CopyTarget which)
{
    QGuiApplication::clipboard()->setText(which == CopyTarget::Name ? tStringForCopy.Name : tStringForCopy.Value);
}

} // namespace kovr
