// A dialog of tabbed pages with a row of OK, Apply, Cancel, Defaults and Help buttons.
#pragma once

#include <VornType/vorntype_export.h>

#include <QDialog>

class QPushButton;
class QTabWidget;

/// The tab widget and the five buttons are direct children placed on resize (no layout object), so
/// nothing else appears among the dialog's children. Only OK is shown until a button gets a text.
class VORNTYPE_EXPORT SQ_TabDialog : public QDialog {
    Q_OBJECT
public:
    explicit SQ_TabDialog(QWidget* parent = nullptr);
    ~SQ_TabDialog() override;

    void addTab(QWidget* page, const QString& label);
    QTabWidget* tabWidget() const { return i_tabs; }
    /// An empty text hides the button.
    void setOkButton(const QString& text);
    void setApplyButton(const QString& text);
    void setCancelButton(const QString& text);
    void setDefaultButton(const QString& text);
    void setHelpButton(const QString& text);
    bool hasOkButton() const;
    bool hasApplyButton() const;
    bool hasCancelButton() const;
    bool hasDefaultButton() const;
    bool hasHelpButton() const;

signals:
    void applyButtonPressed();
    void cancelButtonPressed();
    void defaultButtonPressed();
    void helpButtonPressed();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    enum { Ok, Apply, Cancel, Default, Help, ButtonCount };

    void SetButton(int which, const QString& text);
    void PlaceChildren();

    QTabWidget* i_tabs;
    QPushButton* i_buttons[ButtonCount];
};
