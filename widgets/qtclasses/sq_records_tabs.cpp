// The records of tab bars, tab widgets and tab dialogs: tabs with label, state, icon set and page.
#include "sq_records_p.h"

#include "sq_recordio_p.h"

#include <VornType/sq_access.h>
#include <VornType/sq_iconset.h>
#include <VornType/sq_tabdialog.h>
#include <VornType/sqtypes_widget.h>
#include <VornType/sqtypes_widgetdialog.h>
#include <VornType/sqtypes_widgetex.h>

#include <QCoreApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>

namespace {

// The tab widget and tab dialog records pass these four flags, all true, to SQ_DerivedRecordWith.
constexpr bool allReplaced[4] = {true, true, true, true};
// Bytes a tab takes at the least: label length, enabled word and an empty icon-set record.
constexpr long minTab = 8 + Ondrel_StreamRecordHeader;

// A shape's stored code is its index in this table, from 0 (RoundedNorth) to 3 (TriangularSouth).
constexpr QTabBar::Shape shapes[] = {QTabBar::RoundedNorth, QTabBar::RoundedSouth, QTabBar::TriangularNorth,
                                     QTabBar::TriangularSouth};

// A shape not in the table maps to 0. For example, RoundedWest is saved as 0 and loads as
// RoundedNorth, while TriangularSouth saves as 3 and loads back unchanged.
int ShapeToQt2(QTabBar::Shape shape) {
    for (int i = 0; i < 4; ++i)
        if (shapes[i] == shape) return i;
    return 0;
}

// Codes outside 0 to 3 load as RoundedNorth.
QTabBar::Shape ShapeFromQt2(int shape) {
    return shape >= 0 && shape < 4 ? shapes[shape] : QTabBar::RoundedNorth;
}

long WriteTabIcon(s_ObjectStream* stream, const QIcon& icon) {
    const SQ_IconSet set(icon);
    // A null icon is written as a null icon-set record. t_Tab::Icon turns that back into an empty
    // QIcon.
    return SQ_WriteIconSet(stream, icon.isNull() ? nullptr : &set);
}

// The three words are shape, current index and count. LoadTabBar reads the first two with ReadInts
// and the count with ReadCount, which checks it against the bytes left.
long SaveTabBar(QTabBar* bar, s_ObjectStream* stream) {
    long bytes = SQ_Record::WriteInts(stream, {ShapeToQt2(bar->shape()), bar->currentIndex(), bar->count()});
    for (int i = 0; i < bar->count(); ++i) {
        bytes += SQ_Record::WriteText(stream, bar->tabText(i));
        bytes += SQ_Record::WriteInt(stream, bar->isTabEnabled(i) ? 1 : 0);
        bytes += WriteTabIcon(stream, bar->tabIcon(i));
    }
    return bytes;
}

// One tab's label, state and icon set.
struct t_Tab {
    QString label;
    bool enabled = false;
    std::unique_ptr<SQ_IconSet> icon;

    long Read(s_ObjectStream* stream) {
        long bytes = SQ_Record::ReadText(stream, label);
        bytes += SQ_Record::ReadBool(stream, enabled);
        return bytes + SQ_ReadIconSet(stream, icon);
    }
    // A tab saved without an icon set gets an empty QIcon.
    QIcon Icon() const { return icon ? icon->icon() : QIcon(); }
};

// Tabs are appended to whatever the bar already holds. The current index is set only after every
// tab exists, so it can refer to a tab read here.
long LoadTabBar(QTabBar* bar, s_ObjectStream* stream) {
    int w[2] = {};
    long bytes = SQ_Record::ReadInts(stream, w, 2);
    bar->setShape(ShapeFromQt2(w[0]));
    int count = 0;
    bytes += SQ_Record::ReadCount(stream, count, minTab, SMetaType_QTabBar(), bar);
    for (int i = 0; i < count; ++i) {
        t_Tab tab;
        bytes += tab.Read(stream);
        // The index addTab returns is used for the enabled state, since it may differ from i when
        // the bar was not empty.
        const int index = bar->addTab(tab.Icon(), tab.label);
        bar->setTabEnabled(index, tab.enabled);
    }
    bar->setCurrentIndex(w[1]);
    return bytes;
}

// Each tab writes its label, enabled word and icon set, followed by its page as a full object
// record typed by the page's own class.
long WriteTabs(s_ObjectStream* stream, QTabWidget* tabs) {
    long bytes = SQ_Record::WriteInt(stream, tabs->count());
    for (int i = 0; i < tabs->count(); ++i) {
        bytes += SQ_Record::WriteText(stream, tabs->tabText(i));
        bytes += SQ_Record::WriteInt(stream, tabs->isTabEnabled(i) ? 1 : 0);
        bytes += WriteTabIcon(stream, tabs->tabIcon(i));
        QWidget* const page = tabs->widget(i);
        bytes += stream->WriteObject(GetTypeByQObject(page), static_cast<QObject*>(page), nullptr);
    }
    return bytes;
}

// Pages are read without placement and become tabs at once, so none is left without an owner.
long ReadTabs(s_ObjectStream* stream, QTabWidget* tabs, t_SMetaType* type, QObject* owner) {
    // Deleting a page removes it from the tab widget, so the count falls with each pass until the
    // loop ends.
    while (tabs->count() > 0)
        delete tabs->widget(0);
    int count = 0;
    // Each tab here also carries a page record, so the minimum per tab is minTab plus one more
    // record header.
    long bytes = SQ_Record::ReadCount(stream, count, minTab + Ondrel_StreamRecordHeader, type, owner);
    t_QWidgetParams pageParams = SQ_WidgetParams(nullptr, false, false, true, false);
    for (int i = 0; i < count; ++i) {
        t_Tab tab;
        bytes += tab.Read(stream);
        void* page = nullptr;
        bytes += stream->ReadObject(SMetaType_QWidget(), &page, &pageParams);
        auto* const widget = qobject_cast<QWidget*>(static_cast<QObject*>(page));
        // A page that is not a widget is deleted and its tab is dropped. Deleting a null page does
        // nothing.
        if (!widget) {
            delete static_cast<QObject*>(page);
            continue;
        }
        const int index = tabs->addTab(widget, tab.Icon(), tab.label);
        tabs->setTabEnabled(index, tab.enabled);
    }
    return bytes;
}

// Position is written as 1 for South and 0 for anything else, so West and East load as North. Then
// come the margin property, own children, tab bar shape, current index and the tabs.
long SaveTabWidget(QTabWidget* tabs, s_ObjectStream* stream) {
    long bytes = SQ_Record::WriteInts(stream, {tabs->tabPosition() == QTabWidget::South ? 1 : 0,
                                               SQ_Record::Dynamic(tabs, "sq2_margin").toInt()});
    bytes += SQ_WriteOwnChildren(stream, tabs);
    bytes += SQ_Record::WriteInts(stream, {ShapeToQt2(tabs->tabBar()->shape()), tabs->currentIndex()});
    return bytes + WriteTabs(stream, tabs);
}

long LoadTabWidget(QTabWidget* tabs, s_ObjectStream* stream) {
    int w[2] = {};
    long bytes = SQ_Record::ReadInts(stream, w, 2);
    tabs->setTabPosition(w[0] == 1 ? QTabWidget::South : QTabWidget::North);
    SQ_Record::StoreProperty(tabs, "sq2_margin", w[1]);
    bytes += SQ_ReadOwnChildren(stream, tabs);
    int look[2] = {};
    // Shape and current index are read before the tabs but applied after them, because the current
    // index must refer to a page that ReadTabs has added.
    bytes += SQ_Record::ReadInts(stream, look, 2);
    bytes += ReadTabs(stream, tabs, SMetaType_QTabWidget(), tabs);
    tabs->tabBar()->setShape(ShapeFromQt2(look[0]));
    tabs->setCurrentIndex(look[1]);
    return bytes;
}

// These are the indexes of the five button flags, in the order SaveTabDialog writes them after the
// tabs.
enum : int { bDefault, bHelp, bCancel, bApply, bOk };

long SaveTabDialog(SQ_TabDialog* dialog, s_ObjectStream* stream) {
    long bytes = SQ_WriteOwnChildren(stream, dialog);
    bytes += WriteTabs(stream, dialog->tabWidget());
    return bytes + SQ_Record::WriteInts(stream, {dialog->hasDefaultButton(), dialog->hasHelpButton(),
                                                 dialog->hasCancelButton(), dialog->hasApplyButton(),
                                                 dialog->hasOkButton()});
}

// Button labels are translated in the "QTabDialog" context.
QString ButtonText(const char* text) {
    return QCoreApplication::translate("QTabDialog", text);
}

long LoadTabDialog(SQ_TabDialog* dialog, s_ObjectStream* stream) {
    long bytes = SQ_ReadOwnChildren(stream, dialog);
    bytes += ReadTabs(stream, dialog->tabWidget(), SMetaType_QTabDialog(), dialog);
    int flags[5] = {};
    bytes += SQ_Record::ReadInts(stream, flags, 5);
    // A flag of 0 adds nothing and leaves the dialog's existing buttons as they are.
    if (flags[bDefault]) dialog->setDefaultButton(ButtonText("Defaults"));
    if (flags[bHelp]) dialog->setHelpButton(ButtonText("Help"));
    if (flags[bCancel]) dialog->setCancelButton(ButtonText("Cancel"));
    if (flags[bApply]) dialog->setApplyButton(ButtonText("Apply"));
    if (flags[bOk]) dialog->setOkButton(ButtonText("OK"));
    return bytes;
}

} // namespace

long SQ_TabBarManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    return SQ_DerivedRecord<QTabBar>(SMetaType_QTabBar(), object, stream, operation, param, &SaveTabBar, &LoadTabBar);
}

long SQ_TabWidgetManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    return SQ_DerivedRecordWith<QTabWidget>(SMetaType_QTabWidget(), object, stream, operation, param, allReplaced,
                                            &SaveTabWidget, &LoadTabWidget);
}

long SQ_TabDialogManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    return SQ_DerivedRecordWith<SQ_TabDialog>(SMetaType_QTabDialog(), object, stream, operation, param, allReplaced,
                                              &SaveTabDialog, &LoadTabDialog);
}
