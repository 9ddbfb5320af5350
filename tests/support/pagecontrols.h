#pragma once
// The main window as a user and a screen reader find it: a page's controls by
// their object names, and commands by their actions' names.
#include "core/catalogue/catalogue.h"
#include "ui/pages/resultmodel.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeView>
#include <QWidget>

struct PageControls {
    QLineEdit *Edit = nullptr;
    QComboBox *Combo = nullptr;
    QTreeView *List = nullptr;
    kovr::ResultModel *Model = nullptr;
    QToolButton *Help = nullptr; // null on the pages without one
};

// edTime, cmbTime, lv_Time and btnTime_Help for the page of Time, and so on.
// Pages not shown at start are built while the program is idle, after the
// window's first activation: the events are let run until the page is there.
inline PageControls ControlsOf(const QWidget *window, kovr::Category category)
{
    const QString key = QString::fromLatin1(kovr::CategoryInfoOf(category).Key);
    PageControls c;
    const QDeadlineTimer deadline(5000);
    while (!(c.Edit = window->findChild<QLineEdit *>(u"ed"_qs + key)) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    c.Combo = window->findChild<QComboBox *>(u"cmb"_qs + key);
    c.List = window->findChild<QTreeView *>(u"lv_"_qs + key);
    c.Model = c.List ? qobject_cast<kovr::ResultModel *>(c.List->model()) : nullptr;
    c.Help = window->findChild<QToolButton *>(u"btn"_qs + key + u"_Help"_qs);
    return c;
}

// The category shown, as the category selector tells it.
inline kovr::Category CurrentCategory(const QWidget *window)
{
    const auto *selector = window->findChild<QComboBox *>(u"cmbKovrantel"_qs);
    return kovr::CategoryAt(selector ? selector->currentIndex() : -1);
}

// Triggers the window's action of that name; false (for QVERIFY) when it
// does not exist or is disabled, so a test never passes by doing nothing.
inline bool TriggerAction(const QWidget *window, const QString &name)
{
    QAction *action = window->findChild<QAction *>(name);
    if (!action || !action->isEnabled())
        return false;
    action->trigger();
    return true;
}
