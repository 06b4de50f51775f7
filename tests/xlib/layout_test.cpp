// An application compiled against our header must see Xlib's record layout and constant values.
#include "layout_entry.h"

#include <gtest/gtest.h>

#include <string>

TEST(XlibHeader, RecordsAndConstantsMatchXlib) {
    const std::vector<t_LayoutEntry> xlib = XlibLayout();
    const std::vector<t_LayoutEntry> ours = RavlinLayout();
    ASSERT_EQ(xlib.size(), ours.size());
    for (std::size_t i = 0; i < xlib.size(); ++i) {
        SCOPED_TRACE(xlib[i].name);
        ASSERT_STREQ(xlib[i].name, ours[i].name);
        EXPECT_EQ(xlib[i].value, ours[i].value);
    }
}
