#pragma once
// Registration of the model's classes (called once by the model's start).
namespace host {
void DeclareModelClasses();
void DeclareSelectionClasses();
void DeclareCommandClasses();
// Tells a selection change that a command made, once it has ended.
void DeliverPendingSelectionChange();
}  // namespace host
