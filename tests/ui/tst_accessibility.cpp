// What a screen reader finds in every window: each object that takes the
// focus or can be acted on has a name, each one that can be acted on has an
// action, a caption the eye sees is part of the name, the result lists and
// their rows are read in full, and the help popups can be reached.
#include "core/catalogue/catalogue.h"
#include "core/look/contrast.h"
#include "core/settings/settings.h"
#include "kit/accessibility.h"
#include "kit/application.h"
#include "kit/combodraw.h"
#include "kit/messages.h"
#include "kit/metrics.h"
#include "kit/splash.h"
#include "kit/veskabout.h"
#include "kit/veskaboutqr.h"
#include "mainwindowfixture.h"
#include "pagecontrols.h"
#include "ui/calculators/anglewindow.h"
#include "ui/calculators/divmodcalc.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/toolwindows.h"
#include "ui/options/options.h"
#include "ui/reference/champagne.h"
#include "ui/reference/information.h"
#include "ui/reference/notation.h"
#include "ui/reference/numbersystems.h"
#include "ui/reference/pictures.h"
#include "ui/reference/shortcuts.h"
#include "ui/reference/textviewer.h"
#include "ui/search/searchdialog.h"
#include "ui/search/searchresults.h"
#include "ui/search/virtualkeyboard.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSizeGrip>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <memory>

using namespace kovr;

namespace {

// Roles of objects that a user acts on, beyond taking the focus.
bool ActedOn(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::MenuItem:
    case QAccessible::ComboBox:
    case QAccessible::Link:
    case QAccessible::PageTab:
    case QAccessible::SpinBox:
        return true;
    default:
        return false;
    }
}

// A text as the eye reads it: the category selector draws its captions
// without their marks, and a sub-list's ditto marks stand for the unit the
// list is named after.
QString Seen(QString shown)
{
    static const QRegularExpression mark(QStringLiteral("[*]|\\^(?=\\D)")); // "^2" is a power, not a mark
    return shown.remove(QStringLiteral("«…»")).remove(mark).simplified();
}

QString Describe(QAccessibleInterface *node)
{
    const QObject *o = node->object();
    return u"%1 '%2' (%3)"_qs.arg(int(node->role())).arg(node->text(QAccessible::Name), o ? o->objectName() : u""_qs);
}

// Walks the tree under node and lists every fault: a nameless object that
// takes the focus or is acted on, an object acted on without an action, a
// button whose name lacks its caption. Lists and tables are walked through
// their first rows only: their cells are alike.
void Walk(QAccessibleInterface *node, const QString &path, QStringList &faults, int depth = 0)
{
    if (!node || depth > 40)
        return;
    const QAccessible::Role role = node->role();
    const QString name = node->text(QAccessible::Name).simplified();
    const QString where = path + u" / "_qs + Describe(node);
    const bool actedOn = ActedOn(role);
    // A nameless frame or grip is read as an unknown window part.
    if ((role == QAccessible::Border || role == QAccessible::Grip) && name.isEmpty())
        faults << where + u": an unnamed frame or grip"_qs;
    QAccessibleTableCellInterface *cell = node->tableCellInterface();
    if ((node->state().focusable || actedOn) && name.isEmpty() && role != QAccessible::Separator && !cell)
        faults << where + u": no name"_qs;
    // A cell is read as it is seen: its name holds the text it shows.
    if (cell && cell->table()) {
        const auto *view = qobject_cast<const QAbstractItemView *>(cell->table()->object());
        const QString shown =
            view ? view->model()->index(cell->rowIndex(), cell->columnIndex()).data().toString() : u""_qs;
        if (!name.contains(Seen(shown)))
            faults << where + u": the name lacks the text shown, '%1'"_qs.arg(shown);
    }
    // A disabled control offers no action until it is enabled.
    if (actedOn && !node->state().disabled) {
        QAccessibleActionInterface *actions = node->actionInterface();
        if (!actions || actions->actionNames().isEmpty())
            faults << where + u": no action"_qs;
    }
    if (auto *button = qobject_cast<QAbstractButton *>(node->object())) {
        const QString caption = button->text().remove(u'&').simplified();
        if (!name.contains(caption, Qt::CaseInsensitive))
            faults << where + u": the name lacks the caption '%1'"_qs.arg(caption);
    }
    int n = node->childCount();
    if (role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree)
        n = std::min(n, 8);
    for (int i = 0; i < n; ++i)
        Walk(node->child(i), where, faults, depth + 1);
}

QStringList FaultsOf(QWidget *window)
{
    QStringList faults;
    Walk(QAccessible::queryAccessibleInterface(window), window->metaObject()->className(), faults);
    return faults;
}

// Every object under node, depth first.
void Collect(QAccessibleInterface *node, QList<QAccessibleInterface *> &found, int depth = 0)
{
    if (!node || depth > 40)
        return;
    found << node;
    for (int i = 0; i < node->childCount(); ++i)
        Collect(node->child(i), found, depth + 1);
}

QAccessibleInterface *Of(QObject *o)
{
    return QAccessible::queryAccessibleInterface(o);
}

} // namespace

class TestAccessibility : public QObject, private MainWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyWindowPassesTheWalk();
    void mainWindowIsAWindowWithNamedLists();
    void categorySelectorReadAsSeen_data();
    void categorySelectorReadAsSeen();
    void rowsAreReadWithTheirFullNames();
    void helpPopupsAreInTheTree();
    void captionsNameAndHintsDescribe();
    void qtTextsAreRussianInEveryLocale();
    void controlsAreNamedByTheirLabels();
    void resultListsAreReadAsUnitAndValue();
    void closedWindowsLeaveTheTree();
    void focusMarkStandsOut_data();
    void focusMarkStandsOut();
};

void TestAccessibility::init()
{
    StartRecording();
    OpenWindow(LoadSettings(path, CurrentWorkArea()));
    for (const Category k : AllCategories)
        QVERIFY(ControlsOf(window.get(), k).List); // every page built
}

void TestAccessibility::cleanup()
{
    StopRecording();
}

void TestAccessibility::everyWindowPassesTheWalk()
{
    QStringList faults = FaultsOf(window.get());

    window->Tools().OpenDivModCalc();
    window->Tools().OpenAngle();
    ComboSearchSource source([this](Category k) { return ControlsOf(window.get(), k).Combo; });
    auto dialog = std::make_unique<TfrmFndDlg>(window->frameGeometry(), source, window->Search(), window.get());
    dialog->show();
    window->Search().Keyboard()->show();
    window->Search().ResultsWindow()->Fill({{u"Пуд"_qs, UnitRef::Of(Category::Mass, 0).Pack()}});
    window->Search().ResultsWindow()->show();
    for (QWidget *w :
         std::initializer_list<QWidget *>{window->Tools().DivModCalc(), window->Tools().Angle(), dialog.get(),
                                          window->Search().Keyboard(), window->Search().ResultsWindow()})
        faults += FaultsOf(w);
    dialog.reset();

    LoadedSettings settings = LoadSettings(path, CurrentWorkArea());
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(std::make_unique<TfrmOption>(settings.Working, settings.Record, path, window.get()));
    windows.push_back(std::make_unique<TfrmComputer>(window.get()));
    windows.push_back(std::make_unique<TfrmNote>(window.get(), true));
    windows.push_back(std::make_unique<TfrmKBD>(window.get(), true));
    windows.push_back(std::make_unique<TfrmInfo>(window.get()));
    for (int kind = 0; kind < 3; ++kind)
        windows.push_back(std::make_unique<TfrmFigure>(window.get(), kind));
    windows.push_back(std::make_unique<TfrmLitre>(window.get()));
    windows.push_back(std::make_unique<TfrmRoad>(window.get()));
    windows.push_back(std::make_unique<TfrmChampagne>(window.get()));
    windows.push_back(std::make_unique<TfrmRtfHtm>(ViewerTopic::Span, window.get()));
    windows.push_back(std::make_unique<TfrmRtfHtm>(ViewerTopic::PrefixSI, window.get()));
    windows.push_back(std::make_unique<TfrmAbout>(u"1.20"_qs, u"2015"_qs, TfrmAbout::OwnerRect{}));
    windows.push_back(std::make_unique<TfrmAboutQR>(0, 0, 0, 0, u"Kovrantel"_qs));
    MessageRequest question;
    question.Text = u"Выйти?"_qs;
    question.Kind = MsgKind::Question;
    windows.push_back(std::make_unique<TfrmVeskMsg>(question));
    windows.push_back(std::make_unique<TfrmLoading>());
    windows.push_back(std::make_unique<TfrmRunning>());
    windows.push_back(std::make_unique<TfrmNotInet>());
    for (const auto &w : windows) {
        w->show();
        QCoreApplication::processEvents();
        faults += FaultsOf(w.get());
        w->hide();
    }
    for (const QString &fault : faults)
        qWarning().noquote() << fault; // the message below is cut short
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestAccessibility::mainWindowIsAWindowWithNamedLists()
{
    QCOMPARE(Of(window.get())->role(), QAccessible::Window);
    // Named by the title its caption shows, not by the task list's "Kovrantel".
    QCOMPARE(Of(window.get())->text(QAccessible::Name), u"Преобразование различных единиц измерения"_qs);
    QCOMPARE(Of(window.get())->text(QAccessible::Name), window->Caption()->Text());
    // A page's list is named after the page as the category selector shows it.
    QCOMPARE(Of(ControlsOf(window.get(), Category::SizeA).List)->text(QAccessible::Name),
             u"Длина и расстояние Дюйм"_qs);
    for (const Category k : AllCategories)
        QCOMPARE(Of(ControlsOf(window.get(), k).List)->text(QAccessible::Name), ShownCategoryCaption(k));
    // Every size grip is named.
    for (QSizeGrip *grip : window->findChildren<QSizeGrip *>())
        QCOMPARE(Of(grip)->text(QAccessible::Name), QString::fromUtf8(GripName));
}

void TestAccessibility::categorySelectorReadAsSeen_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("read");
    QTest::newRow("no mark") << Index(Category::Time) << u"Время"_qs;
    QTest::newRow("star mark") << Index(Category::SizeA) << u"Длина и расстояние Дюйм"_qs;
    QTest::newRow("caret mark") << Index(Category::Paper) << u"Меры счёта бумаги"_qs;
}

// The selector is read as it shows its caption: without the marks that only
// lay the caption out.
void TestAccessibility::categorySelectorReadAsSeen()
{
    QFETCH(int, category);
    QFETCH(QString, read);
    window->SelectCategory(CategoryAt(category));
    QAccessibleInterface *selector = Of(window->CategorySelector());
    QCOMPARE(selector->role(), QAccessible::ComboBox);
    QCOMPARE(selector->text(QAccessible::Value), read);
    // Named by its label, whatever it shows.
    QCOMPARE(selector->text(QAccessible::Name), u"Конвертор для единицы измерения"_qs);
    // Still Qt's selector otherwise: its list as its child, opened by its action.
    QCOMPARE(selector->childCount(), 1);
    QCOMPARE(selector->child(0)->object(), window->CategorySelector()->view());
    QVERIFY(!selector->state().expanded);
    selector->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(window->CategorySelector()->view()->isVisible());
    QVERIFY(selector->state().expanded);
    window->CategorySelector()->hidePopup();
    QCOMPARE(window->CategorySelector()->currentIndex(), category);
}

void TestAccessibility::rowsAreReadWithTheirFullNames()
{
    struct Case {
        Category category;
        const char *stored; // the catalogue's name, marks included
        const char *read;
    };
    const Case cases[] = {
        {Category::Speed, "Миллиметр в*минуту [мм/мин]", "Миллиметр в минуту [мм/мин]"},
    };
    for (const Case &c : cases) {
        int row = 0;
        while (row < RowCount(c.category) && RowName(c.category, row) != QString::fromUtf8(c.stored))
            ++row;
        QVERIFY2(row < RowCount(c.category), c.stored);
        window->SelectCategory(c.category);
        QTreeView *list = ControlsOf(window.get(), c.category).List;
        QAccessibleTableInterface *table = Of(list)->tableInterface();
        QVERIFY(table);
        // The eye sees the row without its repeated head; the ear hears it whole, with the result.
        QVERIFY(!list->model()->index(row, 0).data().toString().startsWith(u"Миллиметр"_qs));
        const QString result = list->model()->index(row, 1).data().toString();
        QVERIFY(!result.isEmpty());
        QCOMPARE(table->cellAt(row, 0)->text(QAccessible::Name), QString::fromUtf8(c.read) + u" — "_qs + result);
        QCOMPARE(table->cellAt(row, 1)->text(QAccessible::Name), result + u" — "_qs + QString::fromUtf8(c.read));
    }
    // On every page each caption is read with all it shows, and without the catalogue's marks.
    for (const Category k : AllCategories) {
        QTreeView *list = ControlsOf(window.get(), k).List;
        QAccessibleTableInterface *table = Of(list)->tableInterface();
        for (int row = 0; row < RowCount(k); ++row) {
            // The caption part of what is read; the result follows it.
            const QString read = table->cellAt(row, 0)->text(QAccessible::Name).section(u" — "_qs, 0, 0);
            const QString shown = Seen(list->model()->index(row, 0).data().toString());
            // Brackets are not spoken: a caption that drops them still matches.
            auto unbracketed = [](QString t) { return t.remove(u'(').remove(u')').simplified(); };
            QVERIFY2(unbracketed(read).contains(unbracketed(shown)) && !read.contains(u'*') &&
                         read == read.simplified(),
                     qPrintable(u"%1/%2: '%3' for '%4'"_qs.arg(Index(k)).arg(row).arg(read, shown)));
        }
    }
}

void TestAccessibility::helpPopupsAreInTheTree()
{
    for (const Category k : {Category::Size, Category::Bulk, Category::Angle}) {
        QToolButton *help = ControlsOf(window.get(), k).Help;
        QVERIFY(help);
        QAccessibleInterface *button = Of(help);
        QCOMPARE(button->role(), QAccessible::ButtonMenu);
        QVERIFY(button->state().hasPopup);
        QCOMPARE(button->childCount(), 1);
        QAccessibleInterface *menu = button->child(0);
        QCOMPARE(menu->role(), QAccessible::PopupMenu);
        QVERIFY(!menu->text(QAccessible::Name).isEmpty());
        QCOMPARE(button->indexOfChild(menu), 0);
        // The items, as the menu lists them, are found under the window.
        QList<QAccessibleInterface *> found;
        Collect(Of(window.get()), found);
        auto *popup = qobject_cast<QMenu *>(menu->object());
        QVERIFY(popup && !popup->actions().isEmpty());
        for (QAction *item : popup->actions()) {
            const bool there = std::any_of(found.begin(), found.end(), [item](QAccessibleInterface *a) {
                return a->role() == QAccessible::MenuItem && a->text(QAccessible::Name) == item->text();
            });
            QVERIFY2(there, qPrintable(item->text()));
        }
        // Its action opens the menu, as a click does.
        window->SelectCategory(k);
        button->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(popup->isVisible());
        popup->hide();
    }
}

void TestAccessibility::captionsNameAndHintsDescribe()
{
    ComboSearchSource source([this](Category k) { return ControlsOf(window.get(), k).Combo; });
    TfrmFndDlg dialog(window->frameGeometry(), source, window->Search(), window.get());
    dialog.show();
    QAccessibleInterface *find = Of(dialog.findChild<QPushButton *>(u"btnFind"_qs));
    QCOMPARE(find->text(QAccessible::Name), u"Найти"_qs);
    QCOMPARE(find->text(QAccessible::Description), u"нажмите здесь, чтобы начать поиск"_qs);

    // The angle window's two buttons show one glyph: their names tell them apart, the hint describes both.
    window->Tools().OpenAngle();
    TfrmAngle *angle = window->Tools().Angle();
    QAccessibleInterface *toDegrees = Of(angle->findChild<QPushButton *>(u"btnGMS_GO"_qs));
    QAccessibleInterface *toDms = Of(angle->findChild<QPushButton *>(u"btnGRD_GO"_qs));
    QVERIFY(toDegrees->text(QAccessible::Name) != toDms->text(QAccessible::Name));
    for (QAccessibleInterface *go : {toDegrees, toDms}) {
        QVERIFY(go->text(QAccessible::Name).startsWith(u"Преобразовать"_qs));
        QCOMPARE(go->text(QAccessible::Description), u"нажмите здесь, чтобы преобразовать"_qs);
    }
}

// Qt's own texts (the stock menus of fields and scroll bars, the standard
// buttons) are Russian under every locale the test runs in, C included, as
// the rest of the window is.
void TestAccessibility::qtTextsAreRussianInEveryLocale()
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFileInfo::exists(folder + u"/qtbase_ru.qm"_qs))
        QSKIP("Qt's Russian translation is not installed");
    QVERIFY(LoadQtTranslation());
    const auto russian = [](const QString &text) {
        return text.contains(QRegularExpression(u"[А-Яа-я]"_qs)) && !text.contains(QRegularExpression(u"[A-Za-z]"_qs));
    };
    QLineEdit field(u"1,5"_qs);
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList items;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            items << action->text().section(u'\t', 0, 0); // the shortcut aside
    QVERIFY(items.size() >= 6);
    for (const QString &item : items)
        QVERIFY2(russian(item), qPrintable(item));
    QVERIFY2(russian(QCoreApplication::translate("QScrollBar", "Scroll here")), "scroll bar's menu");
    QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No |
                             QDialogButtonBox::Cancel); // "OK" is the same in both
    for (const QAbstractButton *button : buttons.buttons())
        QVERIFY2(russian(button->text()), qPrintable(button->text()));
    // Another language, or a folder without the file, loads nothing.
    QVERIFY(!LoadQtTranslation(u"de_DE"_qs, folder));
    QTemporaryDir empty;
    QVERIFY(!LoadQtTranslation(u"ru_RU"_qs, empty.path()));
}

void TestAccessibility::controlsAreNamedByTheirLabels()
{
    // The digits list of the options, by its label, not by its value "???".
    LoadedSettings settings = LoadSettings(path, CurrentWorkArea());
    settings.Working.Digits = 0;
    TfrmOption options(settings.Working, settings.Record, path, window.get());
    options.show();
    auto *digits = options.findChild<QComboBox *>(u"cmbDigits"_qs);
    auto *digitsLabel = options.findChild<QLabel *>(u"lblDigits"_qs);
    QVERIFY(digits && digitsLabel);
    QCOMPARE(Of(digits)->text(QAccessible::Name), digitsLabel->text());
    QCOMPARE(Of(digits)->text(QAccessible::Value), u"???"_qs);

    // The angle window's fields by what they hold; their hints describe them.
    window->Tools().OpenAngle();
    TfrmAngle *angle = window->Tools().Angle();
    const std::pair<const char *, QString> fields[] = {{"edGradus", u"Угловые градусы"_qs},
                                                       {"edMinute", u"Угловые минуты"_qs},
                                                       {"edSecond", u"Угловые секунды"_qs},
                                                       {"edDegree", u"Градусы"_qs}};
    for (const auto &[name, read] : fields) {
        auto *field = angle->findChild<QLineEdit *>(QString::fromLatin1(name));
        QVERIFY(field);
        QCOMPARE(Of(field)->text(QAccessible::Name), read);
        QVERIFY2(!Of(field)->text(QAccessible::Description).isEmpty(), name);
        QVERIFY2(!Of(field)->text(QAccessible::Name).contains(u"мыши"_qs), name);
    }

    // Headers by their text: the pages' shown ones and the results' hidden one.
    window->Search().ResultsWindow()->Fill({{u"Пуд"_qs, UnitRef::Of(Category::Mass, 0).Pack()}});
    std::vector<QTreeView *> lists{window->Search().ResultsWindow()->ListView()};
    for (const Category k : AllCategories)
        lists.push_back(ControlsOf(window.get(), k).List);
    for (QTreeView *list : lists) {
        QAccessibleInterface *view = Of(list);
        int headers = 0;
        for (int i = 0; i < std::min(view->childCount(), 4); ++i) {
            QAccessibleInterface *cell = view->child(i);
            if (cell->role() != QAccessible::ColumnHeader)
                continue;
            ++headers;
            const QString name = cell->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty() && !name.front().isDigit(), qPrintable(list->objectName() + u": "_qs + name));
        }
        QVERIFY2(headers > 0, qPrintable(list->objectName()));
    }
}

namespace {

// The object a screen reader is told has the focus in a list: the cell of
// the current row that the list's interface marks as focused.
QString FocusedItemOf(QAbstractItemView *view)
{
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
    for (int i = 0; i < list->childCount(); ++i)
        if (QAccessibleInterface *item = list->child(i); item && item->state().focused)
            return item->text(QAccessible::Name);
    return {};
}

} // namespace

// Down, key by key, through a page's list and the search results: each row
// is heard as its unit and its value (or, for a hit, its category).
void TestAccessibility::resultListsAreReadAsUnitAndValue()
{
    window->SelectCategory(Category::Size);
    const PageControls page = ControlsOf(window.get(), Category::Size);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    page.List->setFocus(Qt::TabFocusReason);
    page.List->setCurrentIndex(page.Model->index(0, 0));
    for (int step = 1; step <= 3; ++step) {
        QTest::keyClick(page.List, Qt::Key_Down);
        const int row = page.List->currentIndex().row();
        QCOMPARE(row, step);
        const ResultModel::Row &r = page.Model->At(row);
        QVERIFY(!r.Result.isEmpty());
        const QString name = r.FullName.isEmpty() ? r.Caption.simplified() : r.FullName;
        QCOMPARE(FocusedItemOf(page.List), name + u" — "_qs + r.Result);
    }
    // A new value is heard with the row.
    const QString before = page.Model->At(3).Result;
    page.Edit->setText(page.Edit->text() == u"7"_qs ? u"8"_qs : u"7"_qs);
    const QString after = page.Model->At(3).Result;
    QVERIFY(after != before);
    QVERIFY(FocusedItemOf(page.List).endsWith(u" — "_qs + after));

    TfrmFndRslt *results = window->Search().ResultsWindow();
    results->Fill(
        {{u"Пуд"_qs, UnitRef::Of(Category::Mass, 0).Pack()}, {u"Берковец"_qs, UnitRef::Of(Category::Mass, 1).Pack()}});
    results->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(results));
    results->ListView()->setFocus(Qt::TabFocusReason);
    QStringList heard;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(results->ListView(), Qt::Key_Down);
        heard << FocusedItemOf(results->ListView());
    }
    const QString heading = results->Rows().front().Text.simplified();
    QCOMPARE(heard, (QStringList{heading, u"Пуд — "_qs + heading, u"Берковец — "_qs + heading}));
}

namespace {

// The windows the application shows assistive technology.
QList<QObject *> TreeWindows()
{
    QList<QObject *> windows;
    QAccessibleInterface *app = QAccessible::queryAccessibleInterface(qApp);
    for (int i = 0; i < app->childCount(); ++i)
        if (QAccessibleInterface *child = app->child(i)) {
            windows << child->object();
            if (app->indexOfChild(child) != i)
                windows << nullptr; // a broken tree shows as a stray entry
        }
    return windows;
}

} // namespace

// A window closed or freed is gone from the tree; shown again, it is back.
void TestAccessibility::closedWindowsLeaveTheTree()
{
    QVERIFY(TreeWindows().contains(window.get()));
    auto *splash = new TfrmLoading();
    splash->show();
    QVERIFY(TreeWindows().contains(splash));
    splash->hide();
    splash->deleteLater();
    QTRY_VERIFY(!TreeWindows().contains(splash));
    QVERIFY(!TreeWindows().contains(nullptr));

    window->Tools().OpenDivModCalc();
    window->Tools().OpenAngle();
    window->Search().ResultsWindow()->Fill({{u"Пуд"_qs, UnitRef::Of(Category::Mass, 0).Pack()}});
    const QList<QWidget *> tools{window->Tools().DivModCalc(), window->Tools().Angle(),
                                 window->Search().ResultsWindow()};
    for (QWidget *tool : tools)
        QVERIFY2(TreeWindows().contains(tool), qPrintable(tool->objectName()));
    for (QWidget *tool : tools) {
        tool->close();
        QVERIFY2(!TreeWindows().contains(tool), qPrintable(tool->objectName()));
        QVERIFY(TreeWindows().contains(window.get()));
    }
    QVERIFY(!TreeWindows().contains(nullptr));
    window->Tools().OpenAngle();
    QVERIFY(TreeWindows().contains(window->Tools().Angle()));
}

namespace {

double Contrast(QRgb a, QRgb b)
{
    return ContrastRatio(Rgb{qRed(a), qGreen(a), qBlue(a)}, Rgb{qRed(b), qGreen(b), qBlue(b)});
}

// The focus mark as drawn: the colour most of the pixels the focus changed
// take; how many such pixels; and the lowest contrast of that colour with
// what it covers and with every pixel that borders it.
struct Mark {
    QRgb Color = 0;
    int Pixels = 0;
    double Lowest = 21;
};

Mark MarkOf(const QImage &focused, const QImage &unfocused)
{
    QHash<QRgb, int> changed;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (focused.pixel(x, y) != unfocused.pixel(x, y))
                ++changed[focused.pixel(x, y)];
    Mark mark;
    int most = 0;
    for (auto it = changed.cbegin(); it != changed.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            mark.Color = it.key();
        }
    const QRect inside = focused.rect();
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.pixel(x, y) != mark.Color || unfocused.pixel(x, y) == mark.Color)
                continue;
            ++mark.Pixels;
            mark.Lowest = std::min(mark.Lowest, Contrast(mark.Color, unfocused.pixel(x, y)));
            for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint n = QPoint(x, y) + d;
                if (inside.contains(n) && focused.pixel(n) != mark.Color)
                    mark.Lowest = std::min(mark.Lowest, Contrast(mark.Color, focused.pixel(n)));
            }
        }
    return mark;
}

} // namespace

void TestAccessibility::focusMarkStandsOut_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("chosen row of a page's list") << u"page list"_qs;
    QTest::newRow("chosen row of the search results") << u"results list"_qs;
    QTest::newRow("push button") << u"push button"_qs;
    QTest::newRow("picture button") << u"tool button"_qs;
}

// Drawn with and without the keyboard focus, the difference is a mark of at
// least 3 : 1 against what it covers and what borders it.
void TestAccessibility::focusMarkStandsOut()
{
    QFETCH(QString, what);
    ComboSearchSource source([this](Category k) { return ControlsOf(window.get(), k).Combo; });
    TfrmFndDlg dialog(window->frameGeometry(), source, window->Search(), window.get());
    TfrmFndRslt *results = window->Search().ResultsWindow();
    QWidget *host = nullptr, *control = nullptr, *other = nullptr;
    QRect area; // of the grab, in control's coordinates; the whole control when empty
    if (what == u"page list") {
        window->SelectCategory(Category::Size);
        const PageControls page = ControlsOf(window.get(), Category::Size);
        page.List->setCurrentIndex(page.Model->index(2, 0));
        host = window.get();
        control = page.List->viewport();
        other = page.Edit;
        // The value column: the row's unit picture may touch the mark in the name column.
        const QHeaderView *header = page.List->header();
        area = QRect(header->sectionViewportPosition(1), 0, header->sectionSize(1), control->height());
    } else if (what == u"results list") {
        results->Fill({{u"Пуд"_qs, UnitRef::Of(Category::Mass, 0).Pack()},
                       {u"Берковец"_qs, UnitRef::Of(Category::Mass, 1).Pack()}});
        results->ListView()->setCurrentIndex(results->ListView()->model()->index(1, 0));
        host = results;
        control = results->ListView()->viewport();
        other = results->findChild<QPushButton *>(u"btnClose"_qs);
        area = QRect(24, 0, control->width() - 24, control->height()); // right of the pictures
    } else {
        dialog.show();
        host = &dialog;
        other = dialog.FindBox();
        control = what == u"push button" ? static_cast<QWidget *>(dialog.findChild<QPushButton *>(u"btnFind"_qs))
                                         : dialog.findChild<QToolButton *>(u"btnHelp"_qs);
        dialog.FindBox()->setEditText(u"пуд"_qs);
    }
    QVERIFY(host && control && other);
    host->show();
    host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(host));
    host->setAttribute(Qt::WA_KeyboardFocusChange); // as after a Tab
    QWidget *focusTarget =
        qobject_cast<QAbstractItemView *>(control->parentWidget()) ? control->parentWidget() : control;
    auto grab = [&] {
        QCoreApplication::processEvents();
        const QImage image = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = image.devicePixelRatio();
        return area.isEmpty() ? image : image.copy(QRect((area.topLeft() * ratio), area.size() * ratio));
    };
    other->setFocus(Qt::TabFocusReason);
    QVERIFY(!focusTarget->hasFocus());
    const QImage unfocused = grab();
    focusTarget->setFocus(Qt::TabFocusReason);
    QVERIFY(focusTarget->hasFocus());
    const QImage focused = grab();
    const Mark mark = MarkOf(focused, unfocused);
    // Enough of it to frame something: at least the width of what it frames.
    QVERIFY2(mark.Pixels >= std::min(focused.width(), 40), qPrintable(QString::number(mark.Pixels)));
    QVERIFY2(
        mark.Lowest >= 3.0,
        qPrintable(u"%1 : 1 (mark #%2)"_qs.arg(mark.Lowest, 0, 'f', 2).arg(mark.Color & 0xFFFFFF, 6, 16, QChar(u'0'))));
}

int main(int argc, char **argv)
{
    TKovrApplication app(argc, argv); // the program's style and palette, which draw the focus mark
    SystemMetrics();
    TestAccessibility test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_accessibility.moc"
