/*
 * Stores named values in a hash; an invalid value erases its name, so data then returns invalid.
 */
#include <VornType/sq_mimesourcefactory.h>

SQ_MimeSourceFactory::~SQ_MimeSourceFactory() = default;

void SQ_MimeSourceFactory::setData(const QString& name, const QVariant& data) {
    if (data.isValid())
        i_data.insert(name, data);
    else
        i_data.remove(name);
}

QVariant SQ_MimeSourceFactory::data(const QString& name) const {
    return i_data.value(name);
}
