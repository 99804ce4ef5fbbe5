// How a call to the cloud backend ended.
#pragma once

struct CloudResultCodes {
  static constexpr int STATUS_CODE_OK = 1;
  /// The backend holds a different profile for this account.
  static constexpr int STATUS_CODE_CONFLICT = 2;
  static constexpr int FAILED = -101, ACCOUNT_NOT_EXISTS = -102, QUERY_PARSE_ERROR = -103;

  /// Whether a login that ended so has signed the player in.
  static constexpr bool IsSignedIn(int code) {
    return code == STATUS_CODE_OK || code == STATUS_CODE_CONFLICT;
  }
};

/// How long the player is kept waiting for the backend.
inline constexpr double kCloudPatienceSeconds = 10;
