#pragma once
// Registration of the model's classes (called once by the model's start).
namespace host {
void DeclareModelClasses();
void DeclareSelectionClasses();
void DeclareCommandClasses();
}  // namespace host
