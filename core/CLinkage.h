// Routines with C linkage, for the component that embeds the simulator and
// for the front-end: the key-value layer, the error and log subscriptions, the
// front-end output accessors, the operation defaults and the signal stubs.
// Logicals cross this border as 4-byte words (-1 true, 0 false); setters take
// the value by address and a null address is ignored.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Callback forms: message characters (not NUL-terminated), value, length.
typedef void (*MessageCallback)(const char* message, int32_t length);
typedef void (*MessageIntCallback)(const char* message, const int32_t* value, int32_t length);
typedef void (*MessageFloatCallback)(const char* message, const float* value, int32_t length);
typedef void (*MessageDoubleCallback)(const char* message, const double* value, int32_t length);
typedef void (*MessageBoolCallback)(const char* message, const int32_t* value, int32_t length);

// Key-value layer over hiredis.
void initConnection(void);
void setData(const char* text);
char* getData(int32_t* length);
void deallocData(void);
void addnums(const int32_t* a, const int32_t* b);

// Error hooks.
void SubscribeErrorStop(MessageCallback callback);
void SubscribeErrorStopInt(MessageIntCallback callback);
void SubscribeErrorStopFloat(MessageFloatCallback callback);
void SubscribeErrorStopDouble(MessageDoubleCallback callback);
void SubscribeErrorStopBool(MessageBoolCallback callback);
void SubscribeErrorMessage(MessageCallback callback);
void SubscribeErrorMessageInt(MessageIntCallback callback);
void SubscribeErrorMessageFloat(MessageFloatCallback callback);
void SubscribeErrorMessageDouble(MessageDoubleCallback callback);
void SubscribeErrorMessageBool(MessageBoolCallback callback);

// Log channels 1 to 5.
#define TORVIK_LOG_SUBSCRIPTIONS(n)                               \
  void SubscribeLog##n##Message(MessageCallback callback);        \
  void SubscribeLog##n##MsgInt(MessageIntCallback callback);      \
  void SubscribeLog##n##MsgFloat(MessageFloatCallback callback);  \
  void SubscribeLog##n##MsgDouble(MessageDoubleCallback callback); \
  void SubscribeLog##n##MsgBool(MessageBoolCallback callback);
TORVIK_LOG_SUBSCRIPTIONS(1)
TORVIK_LOG_SUBSCRIPTIONS(2)
TORVIK_LOG_SUBSCRIPTIONS(3)
TORVIK_LOG_SUBSCRIPTIONS(4)
TORVIK_LOG_SUBSCRIPTIONS(5)
#undef TORVIK_LOG_SUBSCRIPTIONS

// Front-end outputs.
double GetKellyHoseVibrationRate_WN(void);
void Set_BlowoutFromStringPercent_WN(const double* value);
double GetBlowoutFromStringPercent_WN(void);
void Set_Pedal_WN(const double* value);
double GetPedal_WN(void);
void Set_FlowRate_WN(const double* value);
double GetFlowRate_WN(void);
void Set_RotaryRpm_WN(const double* value);
double GetRotaryRpm_WN(void);
void Set_BlowoutFromString_WN(const int32_t* value);
int32_t Get_BlowoutFromString_WN(void);
void Set_BlowoutFromAnnular_WN(const int32_t* value);
int32_t Get_BlowoutFromAnnular_WN(void);
void Set_FlowFromReturnLine_WN(const int32_t* value);
int32_t Get_FlowFromReturnLine_WN(void);
void Set_FlowFromKelly_WN(const float* value);
float Get_FlowFromKelly_WN(void);
void Set_FlowFromFillupHead_WN(const float* value);
float Get_FlowFromFillupHead_WN(void);
void Set_FlowKellyDisconnect_WN(const int32_t* value);
int32_t Get_FlowKellyDisconnect_WN(void);
void Set_FlowPipeDisconnect_WN(const int32_t* value);
int32_t Get_FlowPipeDisconnect_WN(void);

// Rig-floor operation defaults, the same sequence as
// COperationScenariosSettings::SetDefaultValues.
void SetDefaults_WN(void);

// Signals of the embedding component; none carries a value yet.
int32_t GetSignal1(void);
int32_t GetSignal2(void);
int32_t GetSignal3(void);
int32_t GetSignal4(void);
int32_t GetSignal5(void);
int32_t GetSignal6(void);
int32_t GetSignal7(void);
int32_t GetSignal8(void);
int32_t GetSignal9(void);
int32_t GetSignal10(void);

#ifdef __cplusplus
}  // extern "C"
#endif
