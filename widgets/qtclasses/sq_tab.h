// One tab of a tab bar in the older model: a plain record.
#pragma once

#include <VornType/sq_iconset.h>
#include <VornType/vorntype_export.h>

#include <QString>

#include <memory>

struct VORNTYPE_EXPORT SQ_Tab {
    SQ_Tab() = default;
    SQ_Tab(const SQ_Tab&) = delete;
    SQ_Tab& operator=(const SQ_Tab&) = delete;
    ~SQ_Tab();

    QString label;
    bool enabled = true;
    int identifier = 0;
    std::unique_ptr<SQ_IconSet> iconset;
};
