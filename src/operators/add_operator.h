#pragma once
// Adding an operator who can log in from the next start on.
namespace operators {

// From "按钮_系统设置_新增管理员_确认".
void add_operator();

}  // namespace operators
