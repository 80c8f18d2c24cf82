// The form date change. Until the date selection over a form is built, a
// click on a form's date heading leaves the entry's date as it is.
#include "framework/forms/form_date.h"

void change_form_date() {}
