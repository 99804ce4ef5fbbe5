/*
 * Tests the cloud client against a server on the same machine, so that requests and answers really
 * cross a connection. Call starts one cloud function, runs ten frames for the callback to arrive
 * and hands over the replies; the tests compare these with what the server was told to send, and
 * one also reads the request it received. The last test needs no server and checks the JSON
 * encoder and parser alone.
 */
#include "profile/social/CloudRecords.h"
#include "profile/social/ParseCloudClient.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using namespace ParseVumo;

class CloudClientTest : public EngineTest {
 protected:
  using Reply = ParseCloudClient::CloudResultData<UserRawData>;

  CloudClientTest() {
    client.serverURL = server.Url("/parse/");
    client.applicationID = "app";
  }
  // Gathers each callback, so a test can tell one reply from none or several. The list is shared
  // with the callback because a stalled call may still answer after this method has returned.
  std::vector<Reply> Call(const std::string& function, const std::string& body = "{}") {
    const auto replies = std::make_shared<std::vector<Reply>>();
    client.CallCloudFunctionAsync<UserRawData>(function, body,
                                               [=](const Reply& each) { replies->push_back(each); });
    Frames(10);
    return *replies;
  }

  LoopbackServer server;
  ParseCloudClient& client = NewObject().Add<ParseCloudClient>();
};

TEST_F(CloudClientTest, PostsTheRecordAndReadsTheEnvelope) {
  server.Answer("/parse/functions/Log in", R"({"result":{"result_code":2,"data":{"diamond":5},"more":1}})");
  const auto replies = Call("Log in", SongID{7, {"id", "Zoë", 30, "VN"}}.GetJson());

  const ServedRequest request = server.Requests().at(0);
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.Header("X-Parse-Application-Id"), "app");
  EXPECT_EQ(request.Header("Content-Type"), "application/json");
  EXPECT_EQ(request.body, R"({"song_id":7,"profile":{"facebook_id":"id","facebook_name":"Zoë","score":30,)"
                          R"("countryCode":"VN","friends_id":[]}})");
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].result_code, 2);
  EXPECT_EQ(replies[0].data.value().diamond, 5);
  // The answer does not mention this field, so it keeps its default.
  EXPECT_TRUE(replies[0].data.value().isEnableBGSound);
}

TEST_F(CloudClientTest, OnlyAnEnvelopeIsAnAnswerWhateverItsStatus) {
  struct Case {
    std::string function, body;
    int status, code;
  };
  // -101 is what the client reports when no envelope came, be the status 200, 400 or 502. A proper
  // envelope is read even with status 400, and its own -102 gets through.
  for (const auto& [function, body, status, code] :
       {Case{"Page", "<html>Bad gateway</html>", 502, -101},
        {"Empty", "", 200, -101},
        {"Null", "null", 200, -101},
        {"Error", R"({"code":141})", 400, -101},
        {"Envelope", R"({"result":{"result_code":-102}})", 400, -102}}) {
    server.Answer("/parse/functions/" + function, body, status);
    const auto replies = Call(function);
    ASSERT_EQ(replies.size(), 1u) << function;
    EXPECT_EQ(replies[0].result_code, code) << function;
  }
}

TEST_F(CloudClientTest, ABrokenConnectionFailsAndASilentOneHoldsUpNoOtherCall) {
  server.CutOff("/parse/functions/Cut", R"({"result":{"result_code":1}})");
  EXPECT_EQ(Call("Cut").at(0).result_code, -101);
  EXPECT_TRUE(log.Has("Error While Sending: "));

  server.Stall("/parse/functions/Silent");
  server.Answer("/parse/functions/Good", R"({"result":{"result_code":1}})");
  // No reply arrives, and the call stays open while Good is sent. That Good is answered shows that
  // calls do not queue behind one another.
  EXPECT_THAT(Call("Silent"), testing::IsEmpty());
  EXPECT_EQ(Call("Good").at(0).result_code, 1);
}

TEST(CloudJson, EncodesInOrderAndReadsNumbersByTheirForm) {
  const JsonValue::Object values{
      {"a", JsonValue::Array{1, "x\n\x01\"\\"}}, {"b", nullptr}, {"c", true}, {"d", 2.5}};
  EXPECT_EQ(Json::Encode(values), R"({"a":[1,"x\n\u0001\"\\"],"b":null,"c":true,"d":2.5})");
  EXPECT_EQ(Json::Encode(JsonValue::Object{}), "{}");

  const auto read = Json::Parse(" [7, 7.0, 7e0, \"\\u00e9\\/\"] ");
  ASSERT_TRUE(read);
  // A point or an exponent makes a number fractional: 7 stays 7, but 7.0 and 7e0 are both written
  // as 7.0. The escaped letter and slash come back as plain characters.
  EXPECT_EQ(read->Text(), "[7,7.0,7.0,\"\u00e9/\"]");
  // An object cut short, an incomplete null and single quotes must each give the same error.
  for (const char* broken : {"{\"a\":", "nul", "'text'"})
    EXPECT_EQ(Json::Parse(broken).Error(), "Input JSON was invalid.");
}

}  // namespace
