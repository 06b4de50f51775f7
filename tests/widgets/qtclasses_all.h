// Every Qt class meta type of the library, for the tests that go through all of them.
#pragma once

#include <Ondrel/t_smetatype.h>
#include <VornType/sq_access.h>
#include <VornType/sqtypes_classes.h>
#include <VornType/sqtypes_classesex.h>
#include <VornType/sqtypes_images.h>
#include <VornType/sqtypes_layout.h>
#include <VornType/sqtypes_widget.h>
#include <VornType/sqtypes_widgetbutton.h>
#include <VornType/sqtypes_widgetdialog.h>
#include <VornType/sqtypes_widgetex.h>
#include <VornType/sqtypes_widgetframe.h>
#include <VornType/sqtypes_widgetframegroup.h>
#include <VornType/sqtypes_widgetmainwindow.h>

#include <gtest/gtest.h>

// One row of qtClasses: a class name, the function that returns that class's meta type, and the
// name of the parent the meta type reports. Tests go over every row.
struct t_QtClass {
    const char* name;
    // A function to call, not a meta type value, so each test gets the meta type by calling it.
    t_SMetaType* (*type)();
    // A class name as a string; rows whose meta type names no QObject-derived parent in this table
    // carry "Qt".
    const char* parent;
};

// The 63 classes with the parent each meta type names.
inline const t_QtClass qtClasses[] = {
    {"QTimer", &SMetaType_QTimer, "QObject"},
    {"QAccel", &SMetaType_QAccel, "QObject"},
    {"QToolTip", &SMetaType_QToolTip, "Qt"},
    {"QWhatsThis", &SMetaType_QWhatsThis, "Qt"},
    {"QMovie", &SMetaType_QMovie, "Qt"},
    {"QStyleSheet", &SMetaType_QStyleSheet, "QObject"},
    {"QBrush", &SMetaType_QBrush, "Qt"},
    {"QMimeSourceFactory", &SMetaType_QMimeSourceFactory, "Qt"},
    {"QSignal", &SMetaType_QSignal, "Qt"},
    {"QImage", &SMetaType_QImage, "Qt"},
    {"QPixmap", &SMetaType_QPixmap, "Qt"},
    {"QIconSet", &SMetaType_QIconSet, "Qt"},
    {"QLayout", &SMetaType_QLayout, "QObject"},
    {"QGridLayout", &SMetaType_QGridLayout, "QLayout"},
    {"QBoxLayout", &SMetaType_QBoxLayout, "QLayout"},
    {"QHBoxLayout", &SMetaType_QHBoxLayout, "QBoxLayout"},
    {"QVBoxLayout", &SMetaType_QVBoxLayout, "QBoxLayout"},
    {"QWidget", &SMetaType_QWidget, "QObject"},
    {"QButton", &SMetaType_QButton, "QWidget"},
    {"QCheckBox", &SMetaType_QCheckBox, "QButton"},
    {"QPushButton", &SMetaType_QPushButton, "QButton"},
    {"QRadioButton", &SMetaType_QRadioButton, "QButton"},
    {"QToolButton", &SMetaType_QToolButton, "QButton"},
    {"QDialog", &SMetaType_QDialog, "QWidget"},
    {"QColorDialog", &SMetaType_QColorDialog, "QWidget"},
    {"QFileDialog", &SMetaType_QFileDialog, "QDialog"},
    {"QFontDialog", &SMetaType_QFontDialog, "QWidget"},
    {"QMessageBox", &SMetaType_QMessageBox, "QDialog"},
    {"QTabDialog", &SMetaType_QTabDialog, "QDialog"},
    {"QWizard", &SMetaType_QWizard, "QDialog"},
    {"QComboBox", &SMetaType_QComboBox, "QWidget"},
    {"QHeader", &SMetaType_QHeader, "QWidget"},
    {"QLineEdit", &SMetaType_QLineEdit, "QWidget"},
    {"QScrollBar", &SMetaType_QScrollBar, "QWidget"},
    {"QSlider", &SMetaType_QSlider, "QWidget"},
    {"QStatusBar", &SMetaType_QStatusBar, "QWidget"},
    {"QTabBar", &SMetaType_QTabBar, "QWidget"},
    {"QTabWidget", &SMetaType_QTabWidget, "QWidget"},
    {"QTab", &SMetaType_QTab, "Qt"},
    {"QFrame", &SMetaType_QFrame, "QWidget"},
    {"QLabel", &SMetaType_QLabel, "QFrame"},
    {"QMenuBar", &SMetaType_QMenuBar, "QFrame"},
    {"QPopupMenu", &SMetaType_QPopupMenu, "QFrame"},
    {"QProgressBar", &SMetaType_QProgressBar, "QFrame"},
    {"QScrollView", &SMetaType_QScrollView, "QFrame"},
    {"QListBox", &SMetaType_QListBox, "QScrollView"},
    {"QListView", &SMetaType_QListView, "QScrollView"},
    {"QTextView", &SMetaType_QTextView, "QScrollView"},
    {"QTextBrowser", &SMetaType_QTextBrowser, "QTextView"},
    {"QSpinBox", &SMetaType_QSpinBox, "QFrame"},
    {"QSplitter", &SMetaType_QSplitter, "QFrame"},
    {"QTableView", &SMetaType_QTableView, "QFrame"},
    {"QMultiLineEdit", &SMetaType_QMultiLineEdit, "QTableView"},
    {"QWidgetStack", &SMetaType_QWidgetStack, "QFrame"},
    {"QHBox", &SMetaType_QHBox, "QFrame"},
    {"QVBox", &SMetaType_QVBox, "QHBox"},
    {"QGroupBox", &SMetaType_QGroupBox, "QFrame"},
    {"QButtonGroup", &SMetaType_QButtonGroup, "QGroupBox"},
    {"QHButtonGroup", &SMetaType_QHButtonGroup, "QButtonGroup"},
    {"QVButtonGroup", &SMetaType_QVButtonGroup, "QButtonGroup"},
    {"QHGroupBox", &SMetaType_QHGroupBox, "QGroupBox"},
    {"QVGroupBox", &SMetaType_QVGroupBox, "QGroupBox"},
    {"QMainWindow", &SMetaType_QMainWindow, "QWidget"},
};

/// Keeps the whole Qt class unit set initialised for one test.
class QtClasses : public ::testing::Test {
protected:
    // Declared for the fixture; the test framework runs SetUp before each QtClasses test and
    // TearDown after it.
    void SetUp() override;
    void TearDown() override;
};
