#include "catalogue/contentservice/QCMHelperBase.h"

REGISTER_COMPONENT(QCMHelperBase);
