// A callback object with one argument, owned by whoever holds the pointer to it.
#pragma once

#include <functional>
#include <utility>

/// Calls the function it was made with; a subclass may override Call instead.
template <class A> class t_Proc1 {
public:
    t_Proc1() = default;
    explicit t_Proc1(std::function<void(A)> function) : i_function(std::move(function)) {}
    t_Proc1(const t_Proc1&) = delete;
    t_Proc1& operator=(const t_Proc1&) = delete;
    virtual ~t_Proc1() = default;

    virtual void Call(A argument) {
        if (i_function) i_function(argument);
    }

private:
    std::function<void(A)> i_function;
};
