start
frames 10
expect scene "Splash
click "a\"b" # c
print text tag:"Main Menu"
