// Small builders shared by the toolbar and splitter tests.
#pragma once

#include <QPushButton>
#include <QString>
#include <QWidget>

/// A button whose minimum and maximum sizes are equal.
inline QPushButton* FixedButton(const char* name, int width, int height = 30, QWidget* parent = nullptr) {
    auto* button = new QPushButton(QString::fromLatin1(name), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(width, height);
    return button;
}
