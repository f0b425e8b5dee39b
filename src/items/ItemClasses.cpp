#include "items/ItemClasses.h"

namespace fw::items {

void linkClasses(artwork::Library&) {}

}  // namespace fw::items
