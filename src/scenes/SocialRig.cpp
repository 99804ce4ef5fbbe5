/*
 * Gathers the social network manager, the sign-in sheet and the backend's client and server on one
 * object, and takes the client's address and identifier from a settings file.
 */
#include "scenes/SocialRig.h"

#include "profile/social/ParseCloudClient.h"
#include "profile/social/ParseServer.h"
#include "profile/social/SocialNetworkManager.h"
#include "scenes/screens/social/SignInSheet.h"
#include "sdk/backend/LocalBackend.h"

namespace {

struct BackendSettings {
  // The address starts out as the local backend's, while applicationID has no such default.
  std::string serverURL = LocalBackend::kAddress, applicationID;

  void Fields(JsonFields& f) {
    f("serverURL", serverURL);
    f("applicationID", applicationID);
  }
};

}  // namespace

void BuildSocial(Scene& scene) {
  SceneObject& social = scene.AddObject("Social");
  social.Add<SocialNetworkManager>();
  social.Add<SignInSheet>();

  LocalBackend::Serve();
  const auto settings = LoadSettings<BackendSettings>("settings/backend.json");
  auto& client = social.Add<ParseVumo::ParseCloudClient>();
  client.serverURL = settings.serverURL;
  client.applicationID = settings.applicationID;

  // The client has its address and identifier before the server is handed it.
  auto& server = social.Add<ParseServer>();
  server.client = client;
  server.loginHandler = social.Add<LoginHandler>();
  server.profileHandler = social.Add<ProfileHandler>();
}
