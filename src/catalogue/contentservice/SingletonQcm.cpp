#include "catalogue/contentservice/SingletonQcm.h"

REGISTER_COMPONENT(Quendral::QCM::ResourceLoaderManager);
REGISTER_COMPONENT(Quendral::QCM::ConfigData);
