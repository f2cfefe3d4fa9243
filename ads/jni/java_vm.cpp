#include "ads/jni/java_vm.h"

#include <atomic>

namespace ads {
namespace {

// Set once from the loading thread and read later from the main thread.
std::atomic<JavaVM*> g_vm{nullptr};

}  // namespace

void setJavaVM(JavaVM* vm) { g_vm.store(vm); }

JavaVM* javaVM() { return g_vm.load(); }

JNIEnv* currentJavaEnv() {
    JavaVM* vm = javaVM();
    if (!vm) return nullptr;
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(env);
}

}  // namespace ads

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    ads::setJavaVM(vm);
    return JNI_VERSION_1_6;
}
