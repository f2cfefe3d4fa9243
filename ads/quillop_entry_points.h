// The native methods of the Java class com.sdk.quillop.QuillopRewardedAdmob:
// Java reports rewarded-video events through them. Exported under their
// plain JNI names so Java finds them in the loaded library; both arguments
// are ignored. Each forwards to quillopRewardListener, if one is registered,
// on the calling thread.
#pragma once
#include <jni.h>

extern "C" {

JNIEXPORT void JNICALL Java_com_sdk_quillop_QuillopRewardedAdmob_QuillopOnRewardADLoaded(JNIEnv* env, jobject caller);
JNIEXPORT void JNICALL Java_com_sdk_quillop_QuillopRewardedAdmob_QuillopOnRewardAdFailedToLoad(JNIEnv* env,
                                                                                              jobject caller);
JNIEXPORT void JNICALL Java_com_sdk_quillop_QuillopRewardedAdmob_QuillopOnUserEarnedReward(JNIEnv* env,
                                                                                          jobject caller);

}  // extern "C"
