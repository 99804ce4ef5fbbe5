/*
 * Registers the component that SignIn looks for in the scene.
 */
#include "sdk/social/SignInPresenter.h"

REGISTER_COMPONENT(SignInPresenter);
