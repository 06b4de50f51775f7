// New functions before any application exists: widgets and pixmaps cannot be made, and must not abort.
#include "qtclasses_all.h"
#include <VornType/sqtypes.h>

#include <string>

namespace {

TEST(WithoutApplication, WidgetsAndPixmapsGiveNull) {
    SQTypes::i_Initialization();
    const std::string valueClasses = " QTimer QAccel QWhatsThis QStyleSheet QBrush QMimeSourceFactory QSignal"
                                     " QImage QGridLayout QHBoxLayout QVBoxLayout QTab ";
    for (const t_QtClass& c : qtClasses) {
        SCOPED_TRACE(c.name);
        t_SMetaType* const type = c.type();
        void* const object = type->New(nullptr);
        const bool creatable = valueClasses.find(std::string(" ") + c.name + " ") != std::string::npos;
        EXPECT_EQ(object != nullptr, creatable);
        type->Delete(object);
    }
    SQTypes::i_Finalization();
}

} // namespace
