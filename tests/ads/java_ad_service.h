// Drives the stand-in Java ad service (com.sdk.quillop.QuillopVantor) from
// the tests: read back what the game called, set what the queries answer.
#pragma once
#include <string>

namespace ads_test {

// The calls since the last take, as "name(arg,arg);name()".
std::string takeJavaCalls();
// `setter` is "setIconReply", "setAlertReply" or "setBannerReply"; a null
// reply makes the query return a null String.
void setJavaReply(const char* setter, const char* reply);
// While on, every ad service method throws after recording its call.
void setJavaThrowing(bool on);
// Back to empty replies, not throwing, no recorded calls.
void resetJavaAdService();

}  // namespace ads_test
