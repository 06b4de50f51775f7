/*
 * Tests the counted start and stop of the units that register the Qt types under the registry's Qt
 * branch. Shape renders a branch as nested names, and QtShape wraps the Qt branch in "Qt(...)",
 * returning an empty string when that branch is missing. Registered tells whether a type still has
 * a branch in the registry. Each i_Initialization needs a matching i_Finalization, and only the
 * last one in a nest unregisters. A unit started on its own starts the units it needs and stops
 * them again.
 */
#include "qtclasses_all.h"
#include <Ondrel/registry.h>
#include <Ondrel/s_databranch.h>
#include <Ondrel/t_sobjectmetatype.h>
#include <VornType/sqtypes.h>
#include <VornType/vorntypes.h>

#include <string>

namespace {

// A registry branch as nested names: "Qt(QObject(QTimer,...),...)".
std::string Shape(s_DataBranch* branch) {
    std::string shape;
    for (int i = 0; i < branch->Count(); ++i) {
        // Each child is read as a branch, and Shape recurses only into children that have children
        // of their own.
        s_DataBranch* child = Ondrel_AsDataBranch(branch->Child(i));
        // Siblings are joined by commas with no spaces, the form that expectedShape uses.
        shape += (i ? "," : "") + child->Name();
        if (child->Count()) shape += "(" + Shape(child) + ")";
    }
    return shape;
}

std::string QtShape() {
    auto* root = static_cast<s_DataBranch*>(Ondrel_GetTypeRoot());
    s_DataBranch* qt = root->FindChildBranchByName("Qt", true);
    return qt ? "Qt(" + Shape(qt) + ")" : "";
}

bool Registered(t_SMetaType* type) {
    return type->GetMetaDataByType(Ondrel_mdTypeBranch) != nullptr;
}

// Siblings appear in the order their first registration happened: the layouts before QWidget
// (Widget starts Layout), the frames before the combo box (WidgetEx starts WidgetFrame) and those
// before the dialogs (WidgetDialog starts WidgetEx).
const char expectedShape[] =
    "Qt(QObject(QTimer,"
    "QLayout(QGridLayout,QBoxLayout(QHBoxLayout,QVBoxLayout)),"
    "QWidget(QButton(QCheckBox,QPushButton,QRadioButton,QToolButton),"
    "QFrame(QLabel,QMenuBar,QPopupMenu,QProgressBar,"
    "QScrollView(QListBox,QListView,QTextView(QTextBrowser)),"
    "QSpinBox,QSplitter,QTableView(QMultiLineEdit),QWidgetStack,QHBox(QVBox),"
    "QGroupBox(QButtonGroup(QHButtonGroup,QVButtonGroup),QHGroupBox,QVGroupBox)),"
    "QComboBox,QHeader,QLineEdit,QScrollBar,QSlider,QStatusBar,QTabBar,QTabWidget,"
    "QDialog(QFileDialog,QMessageBox,QTabDialog,QWizard),QColorDialog,QFontDialog,QMainWindow),"
    "QAccel,QStyleSheet),"
    "QImage,QPixmap,QIconSet,QToolTip,QWhatsThis,QMovie,QBrush,QMimeSourceFactory,QSignal,QTab)";

TEST(QtUnits, RegistrationsLandInInitialisationOrder) {
    SQTypes::i_Initialization();
    EXPECT_EQ(QtShape(), expectedShape);
    SQTypes::i_Finalization();
    EXPECT_FALSE(Registered(SMetaType_QWidget())) << "the kernel's last finalisation freed the registry";
}

TEST(QtUnits, EveryUnitComesBackAfterAFullStop) {
    SQTypes::i_Initialization();
    SQTypes::i_Finalization();
    SQTypes::i_Initialization();
    EXPECT_EQ(QtShape(), expectedShape) << "every unit counter went back to 0";
    SQTypes::i_Finalization();
}

TEST(QtUnits, ASecondInitialisationOnlyCounts) {
    SQTypes::i_Initialization();
    SQTypes::i_Initialization();
    // The first Finalization only undoes the second Initialization, so every type stays
    // registered.
    SQTypes::i_Finalization();
    EXPECT_TRUE(Registered(SMetaType_QMainWindow()));
    EXPECT_EQ(QtShape(), expectedShape);
    SQTypes::i_Finalization();
    EXPECT_FALSE(Registered(SMetaType_QMainWindow()));
    SQTypes::i_Finalization();
    EXPECT_FALSE(Registered(SMetaType_QMainWindow())) << "an unmatched finalisation changes nothing";
}

TEST(QtUnits, LibraryEntryPointsNestTheSameWay) {
    VornTypes::i_Initialization();
    VornTypes::i_Initialization();
    VornTypes::i_Finalization();
    EXPECT_TRUE(Registered(SMetaType_QLabel()));
    VornTypes::i_Finalization();
    EXPECT_FALSE(Registered(SMetaType_QLabel()));
}

TEST(QtUnits, AUnitStartsWhatItNeeds) {
    Ondrel::i_Initialization();
    // Starting this unit alone, after the kernel, registers what it needs and no more, so
    // QMainWindow stays unregistered.
    SQTypes_WidgetFrameGroup::i_Initialization();
    EXPECT_TRUE(Registered(SMetaType_QVGroupBox()));
    EXPECT_TRUE(Registered(SMetaType_QTimer())) << "through WidgetFrame and Classes";
    EXPECT_FALSE(Registered(SMetaType_QMainWindow()));
    SQTypes_WidgetFrameGroup::i_Finalization();
    Ondrel::i_Finalization();
    SQTypes::i_Initialization();
    EXPECT_EQ(QtShape(), expectedShape) << "the units it started are stopped again";
    SQTypes::i_Finalization();
}

} // namespace
