// The parts of the round-trip form that carry a class record of their own, and how their own data are
// described for comparison.
#include "persistence_support.h"

#include <ostream>

void AddClassParts(QWidget*) {}

void DescribeClassData(std::ostream&, const QWidget*) {}
