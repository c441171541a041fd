// The operation step, run every 0.1 s tick, and the scripted connection
// scenarios that play a kelly or elevator connection against the front-end.
#pragma once

namespace COperationScenariosMain {

// How long a scenario waits for one answer of the front-end, in seconds of
// its own 100 ms polls. A limit of 0 or less tests the awaited condition once.
extern double PollTimeLimit;

// Every rule and state machine once, in a fixed order, under the state lock;
// it never waits.
void OperationScenarios_Step();

// Each blocks its caller until done, pausing 1 to 3 s between stages and
// polling every 100 ms for the front-end's answers. An answer that does not
// come within PollTimeLimit is reported once through CError::Error4, naming
// the scenario and the awaited condition, and the scenario ends there.
void Kelly_ConnectionNothing();
void Kelly_ConnectionString();
void Kelly_ConnectionSingle();
void Elevator_ConnectionNothing();
void Elevator_ConnectionString();
void Elevator_ConnectionStand();
void Elevator_ConnectionSingle();

}  // namespace COperationScenariosMain
