// The social network, the cloud backend's client and the sign-in sheet.
#pragma once

class Scene;

void BuildSocial(Scene& scene);
