// The PDF document on cairo.
