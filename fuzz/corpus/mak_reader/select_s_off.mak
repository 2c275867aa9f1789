; keep the third OUT 61h,AL
m2 S 3
m3 -
