// The Java VM the game library runs in on the device. Kept when Java loads
// the library (JNI_OnLoad) or set by whoever created the VM.
#pragma once
#include <jni.h>

namespace ads {

void setJavaVM(JavaVM* vm);
JavaVM* javaVM();

// The calling thread's Java environment, or null when there is no VM or the
// thread is not attached to it. The game calls the ad service from the main
// thread only, which the host app attached, so nothing attaches here.
JNIEnv* currentJavaEnv();

}  // namespace ads

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
