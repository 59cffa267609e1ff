#include "ships/ship_names.h"

#include <string>
#include <iterator>

#include "ships/image_vars.h"
// The five lists, composed from a few words of each language: French,
// Spanish, Dutch and Danish for the four nations, English for everyone
// else. The first 64 generic names are those the start-up menu draws from.
#define SM_SHIP_NAMES_ALLEGIANCE1 \
    "Le Soleil", "Le Lion", "Le Dauphin", "Le Faucon", \
    "Le Cerf", "Le Saint-Esprit", "Le Triomphe", "Le Hardi", \
    "Le Vaillant", "Le Brave", "Le Fier", "Le Prudent", \
    "Le Constant", "Le Mercure", "Le Neptune", "Le Dragon", \
    "Le Cygne", "L'Aigle", "La Licorne", "La Sirene", \
    "La Fortune", "La Victoire", "La Couronne", "La Gloire", \
    "La Belle", "La Marie", "La Concorde", "La Paix", \
    "La Perle", "La Baleine", "Le Soleil de Brest", "Le Lion de Brest", \
    "Le Dauphin de Brest", "Le Faucon de Brest", "Le Cerf de Brest", "Le Saint-Esprit de Brest", \
    "Le Triomphe de Brest", "Le Hardi de Brest", "Le Vaillant de Brest", "Le Brave de Brest", \
    "Le Fier de Brest", "Le Prudent de Brest", "Le Constant de Brest", "Le Mercure de Brest", \
    "Le Neptune de Brest", "Le Dragon de Brest", "Le Cygne de Brest", "L'Aigle de Brest", \
    "La Licorne de Brest", "La Sirene de Brest", "La Fortune de Brest", "La Victoire de Brest", \
    "La Couronne de Brest", "La Gloire de Brest", "La Belle de Brest", "La Marie de Brest", \
    "La Concorde de Brest", "La Paix de Brest", "La Perle de Brest", "La Baleine de Brest", \
    "Le Soleil de Nantes", "Le Lion de Nantes", "Le Dauphin de Nantes", "Le Faucon de Nantes", \
    "Le Cerf de Nantes", "Le Saint-Esprit de Nantes", "Le Triomphe de Nantes", "Le Hardi de Nantes", \
    "Le Vaillant de Nantes", "Le Brave de Nantes", "Le Fier de Nantes", "Le Prudent de Nantes", \
    "Le Constant de Nantes", "Le Mercure de Nantes", "Le Neptune de Nantes", "Le Dragon de Nantes", \
    "Le Cygne de Nantes", "L'Aigle de Nantes", "La Licorne de Nantes", "La Sirene de Nantes", \
    "La Fortune de Nantes", "La Victoire de Nantes", "La Couronne de Nantes", "La Gloire de Nantes", \
    "La Belle de Nantes", "La Marie de Nantes", "La Concorde de Nantes", "La Paix de Nantes", \
    "La Perle de Nantes", "La Baleine de Nantes", "Le Soleil de Dieppe", "Le Lion de Dieppe", \
    "Le Dauphin de Dieppe", "Le Faucon de Dieppe", "Le Cerf de Dieppe", "Le Saint-Esprit de Dieppe", \
    "Le Triomphe de Dieppe", "Le Hardi de Dieppe", "Le Vaillant de Dieppe", "Le Brave de Dieppe", \
    "Le Fier de Dieppe", "Le Prudent de Dieppe", "Le Constant de Dieppe", "Le Mercure de Dieppe", \
    "Le Neptune de Dieppe", "Le Dragon de Dieppe", "Le Cygne de Dieppe", "L'Aigle de Dieppe", \
    "La Licorne de Dieppe", "La Sirene de Dieppe", "La Fortune de Dieppe", "La Victoire de Dieppe", \
    "La Couronne de Dieppe", "La Gloire de Dieppe", "La Belle de Dieppe", "La Marie de Dieppe", \
    "La Concorde de Dieppe", "La Paix de Dieppe", "La Perle de Dieppe", "La Baleine de Dieppe", \
    "Le Soleil du Havre", "Le Lion du Havre", "Le Dauphin du Havre", "Le Faucon du Havre", \
    "Le Cerf du Havre", "Le Saint-Esprit du Havre", "Le Triomphe du Havre", "Le Hardi du Havre", \
    "Le Vaillant du Havre", "Le Brave du Havre", "Le Fier du Havre", "Le Prudent du Havre", \
    "Le Constant du Havre", "Le Mercure du Havre", "Le Neptune du Havre", "Le Dragon du Havre", \
    "Le Cygne du Havre", "L'Aigle du Havre", "La Licorne du Havre", "La Sirene du Havre", \
    "La Fortune du Havre", "La Victoire du Havre", "La Couronne du Havre", "La Gloire du Havre", \
    "La Belle du Havre", "La Marie du Havre", "La Concorde du Havre", "La Paix du Havre", \
    "La Perle du Havre", "La Baleine du Havre", "Le Soleil de Saint-Malo", "Le Lion de Saint-Malo", \
    "Le Dauphin de Saint-Malo", "Le Faucon de Saint-Malo", "Le Cerf de Saint-Malo", "Le Saint-Esprit de Saint-Malo", \
    "Le Triomphe de Saint-Malo", "Le Hardi de Saint-Malo", "Le Vaillant de Saint-Malo", "Le Brave de Saint-Malo", \
    "Le Fier de Saint-Malo", "Le Prudent de Saint-Malo", "Le Constant de Saint-Malo", "Le Mercure de Saint-Malo", \
    "Le Neptune de Saint-Malo", "Le Dragon de Saint-Malo", "Le Cygne de Saint-Malo", "L'Aigle de Saint-Malo", \
    "La Licorne de Saint-Malo", "La Sirene de Saint-Malo", "La Fortune de Saint-Malo", "La Victoire de Saint-Malo", \
    "La Couronne de Saint-Malo", "La Gloire de Saint-Malo", "La Belle de Saint-Malo", "La Marie de Saint-Malo", \
    "La Concorde de Saint-Malo", "La Paix de Saint-Malo", "La Perle de Saint-Malo", "La Baleine de Saint-Malo", \
    "Le Soleil de La Rochelle", "Le Lion de La Rochelle", "Le Dauphin de La Rochelle", "Le Faucon de La Rochelle", \
    "Le Cerf de La Rochelle", "Le Saint-Esprit de La Rochelle", "Le Triomphe de La Rochelle", "Le Hardi de La Rochelle", \
    "Le Vaillant de La Rochelle", "Le Brave de La Rochelle", "Le Fier de La Rochelle", "Le Prudent de La Rochelle", \
    "Le Constant de La Rochelle", "Le Mercure de La Rochelle", "Le Neptune de La Rochelle", "Le Dragon de La Rochelle", \
    "Le Cygne de La Rochelle", "L'Aigle de La Rochelle", "La Licorne de La Rochelle", "La Sirene de La Rochelle", \
    "La Fortune de La Rochelle", "La Victoire de La Rochelle", "La Couronne de La Rochelle", "La Gloire de La Rochelle", \
    "La Belle de La Rochelle", "La Marie de La Rochelle", "La Concorde de La Rochelle", "La Paix de La Rochelle", \
    "La Perle de La Rochelle", "La Baleine de La Rochelle", "Le Soleil de Rouen", "Le Lion de Rouen", \
    "Le Dauphin de Rouen", "Le Faucon de Rouen", "Le Cerf de Rouen", "Le Saint-Esprit de Rouen", \
    "Le Triomphe de Rouen", "Le Hardi de Rouen", "Le Vaillant de Rouen", "Le Brave de Rouen", \
    "Le Fier de Rouen", "Le Prudent de Rouen", "Le Constant de Rouen", "Le Mercure de Rouen", \
    "Le Neptune de Rouen", "Le Dragon de Rouen", "Le Cygne de Rouen", "L'Aigle de Rouen", \
    "La Licorne de Rouen", "La Sirene de Rouen", "La Fortune de Rouen", "La Victoire de Rouen", \
    "La Couronne de Rouen", "La Gloire de Rouen", "La Belle de Rouen", "La Marie de Rouen", \
    "La Concorde de Rouen", "La Paix de Rouen", "La Perle de Rouen", "La Baleine de Rouen", \
    "Le Soleil de Bordeaux", "Le Lion de Bordeaux", "Le Dauphin de Bordeaux", "Le Faucon de Bordeaux", \
    "Le Cerf de Bordeaux", "Le Saint-Esprit de Bordeaux", "Le Triomphe de Bordeaux", "Le Hardi de Bordeaux", \
    "Le Vaillant de Bordeaux", "Le Brave de Bordeaux", "Le Fier de Bordeaux", "Le Prudent de Bordeaux", \
    "Le Constant de Bordeaux", "Le Mercure de Bordeaux", "Le Neptune de Bordeaux", "Le Dragon de Bordeaux", \
    "Le Cygne de Bordeaux", "L'Aigle de Bordeaux", "La Licorne de Bordeaux", "La Sirene de Bordeaux", \
    "La Fortune de Bordeaux", "La Victoire de Bordeaux", "La Couronne de Bordeaux", "La Gloire de Bordeaux", \
    "La Belle de Bordeaux", "La Marie de Bordeaux", "La Concorde de Bordeaux", "La Paix de Bordeaux", \
    "La Perle de Bordeaux", "La Baleine de Bordeaux", "Le Soleil de Toulon", "Le Lion de Toulon", \
    "Le Dauphin de Toulon", "Le Faucon de Toulon", "Le Cerf de Toulon", "Le Saint-Esprit de Toulon", \
    "Le Triomphe de Toulon", "Le Hardi de Toulon", "Le Vaillant de Toulon", "Le Brave de Toulon", \
    "Le Fier de Toulon", "Le Prudent de Toulon", "Le Constant de Toulon", "Le Mercure de Toulon", \
    "Le Neptune de Toulon", "Le Dragon de Toulon", "Le Cygne de Toulon", "L'Aigle de Toulon", \
    "La Licorne de Toulon", "La Sirene de Toulon", "La Fortune de Toulon", "La Victoire de Toulon", \
    "La Couronne de Toulon", "La Gloire de Toulon", "La Belle de Toulon", "La Marie de Toulon", \
    "La Concorde de Toulon", "La Paix de Toulon", "La Perle de Toulon", "La Baleine de Toulon", \
    "Le Soleil d'Honfleur", "Le Lion d'Honfleur", "Le Dauphin d'Honfleur", "Le Faucon d'Honfleur", \
    "Le Cerf d'Honfleur", "Le Saint-Esprit d'Honfleur", "Le Triomphe d'Honfleur", "Le Hardi d'Honfleur", \
    "Le Vaillant d'Honfleur", "Le Brave d'Honfleur", "Le Fier d'Honfleur", "Le Prudent d'Honfleur", \
    "Le Constant d'Honfleur", "Le Mercure d'Honfleur", "Le Neptune d'Honfleur", "Le Dragon d'Honfleur", \
    "Le Cygne d'Honfleur", "L'Aigle d'Honfleur", "La Licorne d'Honfleur", "La Sirene d'Honfleur", \
    "La Fortune d'Honfleur", "La Victoire d'Honfleur", "La Couronne d'Honfleur", "La Gloire d'Honfleur", \
    "La Belle d'Honfleur", "La Marie d'Honfleur", "La Concorde d'Honfleur", "La Paix d'Honfleur", \
    "La Perle d'Honfleur", "La Baleine d'Honfleur", "Le Soleil de Marseille", "Le Lion de Marseille", \
    "Le Dauphin de Marseille", "Le Faucon de Marseille", "Le Cerf de Marseille", "Le Saint-Esprit de Marseille", \
    "Le Triomphe de Marseille", "Le Hardi de Marseille", "Le Vaillant de Marseille", "Le Brave de Marseille", \
    "Le Fier de Marseille", "Le Prudent de Marseille", "Le Constant de Marseille", "Le Mercure de Marseille", \
    "Le Neptune de Marseille", "Le Dragon de Marseille", "Le Cygne de Marseille", "L'Aigle de Marseille", \
    "La Licorne de Marseille", "La Sirene de Marseille", "La Fortune de Marseille", "La Victoire de Marseille", \
    "La Couronne de Marseille", "La Gloire de Marseille", "La Belle de Marseille", "La Marie de Marseille", \
    "La Concorde de Marseille", "La Paix de Marseille", "La Perle de Marseille", "La Baleine de Marseille", \
    "Le Soleil du Roi", "Le Lion du Roi", "Le Dauphin du Roi", "Le Faucon du Roi", \
    "Le Cerf du Roi", "Le Saint-Esprit du Roi", "Le Triomphe du Roi", "Le Hardi du Roi", \
    "Le Vaillant du Roi", "Le Brave du Roi", "Le Fier du Roi", "Le Prudent du Roi", \
    "Le Constant du Roi", "Le Mercure du Roi", "Le Neptune du Roi", "Le Dragon du Roi", \
    "Le Cygne du Roi", "L'Aigle du Roi", "La Licorne du Roi", "La Sirene du Roi", \
    "La Fortune du Roi", \

#define SM_SHIP_NAMES_ALLEGIANCE2 \
    "San Pedro", "San Pablo", "San Juan", "Santiago", \
    "San Felipe", "San Jose", "San Miguel", "San Antonio", \
    "San Francisco", "San Lorenzo", "San Nicolas", "San Martin", \
    "San Carlos", "Santa Maria", "Santa Ana", "Santa Catalina", \
    "Santa Teresa", "Santa Rosa", "Santa Isabel", "Santa Clara", \
    "Santa Lucia", "La Trinidad", "La Esperanza", "La Concepcion", \
    "El Buen Jesus", "La Asuncion", "San Pedro de Sevilla", "San Pablo de Sevilla", \
    "San Juan de Sevilla", "Santiago de Sevilla", "San Felipe de Sevilla", "San Jose de Sevilla", \
    "San Miguel de Sevilla", "San Antonio de Sevilla", "San Francisco de Sevilla", "San Lorenzo de Sevilla", \
    "San Nicolas de Sevilla", "San Martin de Sevilla", "San Carlos de Sevilla", "Santa Maria de Sevilla", \
    "Santa Ana de Sevilla", "Santa Catalina de Sevilla", "Santa Teresa de Sevilla", "Santa Rosa de Sevilla", \
    "Santa Isabel de Sevilla", "Santa Clara de Sevilla", "Santa Lucia de Sevilla", "La Trinidad de Sevilla", \
    "La Esperanza de Sevilla", "La Concepcion de Sevilla", "El Buen Jesus de Sevilla", "La Asuncion de Sevilla", \
    "San Pedro de Cadiz", "San Pablo de Cadiz", "San Juan de Cadiz", "Santiago de Cadiz", \
    "San Felipe de Cadiz", "San Jose de Cadiz", "San Miguel de Cadiz", "San Antonio de Cadiz", \
    "San Francisco de Cadiz", "San Lorenzo de Cadiz", "San Nicolas de Cadiz", "San Martin de Cadiz", \
    "San Carlos de Cadiz", "Santa Maria de Cadiz", "Santa Ana de Cadiz", "Santa Catalina de Cadiz", \
    "Santa Teresa de Cadiz", "Santa Rosa de Cadiz", "Santa Isabel de Cadiz", "Santa Clara de Cadiz", \
    "Santa Lucia de Cadiz", "La Trinidad de Cadiz", "La Esperanza de Cadiz", "La Concepcion de Cadiz", \
    "El Buen Jesus de Cadiz", "La Asuncion de Cadiz", "San Pedro de Vigo", "San Pablo de Vigo", \
    "San Juan de Vigo", "Santiago de Vigo", "San Felipe de Vigo", "San Jose de Vigo", \
    "San Miguel de Vigo", "San Antonio de Vigo", "San Francisco de Vigo", "San Lorenzo de Vigo", \
    "San Nicolas de Vigo", "San Martin de Vigo", "San Carlos de Vigo", "Santa Maria de Vigo", \
    "Santa Ana de Vigo", "Santa Catalina de Vigo", "Santa Teresa de Vigo", "Santa Rosa de Vigo", \
    "Santa Isabel de Vigo", "Santa Clara de Vigo", "Santa Lucia de Vigo", "La Trinidad de Vigo", \
    "La Esperanza de Vigo", "La Concepcion de Vigo", "El Buen Jesus de Vigo", "La Asuncion de Vigo", \
    "San Pedro de Bilbao", "San Pablo de Bilbao", "San Juan de Bilbao", "Santiago de Bilbao", \
    "San Felipe de Bilbao", "San Jose de Bilbao", "San Miguel de Bilbao", "San Antonio de Bilbao", \
    "San Francisco de Bilbao", "San Lorenzo de Bilbao", "San Nicolas de Bilbao", "San Martin de Bilbao", \
    "San Carlos de Bilbao", "Santa Maria de Bilbao", "Santa Ana de Bilbao", "Santa Catalina de Bilbao", \
    "Santa Teresa de Bilbao", "Santa Rosa de Bilbao", "Santa Isabel de Bilbao", "Santa Clara de Bilbao", \
    "Santa Lucia de Bilbao", "La Trinidad de Bilbao", "La Esperanza de Bilbao", "La Concepcion de Bilbao", \
    "El Buen Jesus de Bilbao", "La Asuncion de Bilbao", "San Pedro de Cartagena", "San Pablo de Cartagena", \
    "San Juan de Cartagena", "Santiago de Cartagena", "San Felipe de Cartagena", "San Jose de Cartagena", \
    "San Miguel de Cartagena", "San Antonio de Cartagena", "San Francisco de Cartagena", "San Lorenzo de Cartagena", \
    "San Nicolas de Cartagena", "San Martin de Cartagena", "San Carlos de Cartagena", "Santa Maria de Cartagena", \
    "Santa Ana de Cartagena", "Santa Catalina de Cartagena", "Santa Teresa de Cartagena", "Santa Rosa de Cartagena", \
    "Santa Isabel de Cartagena", "Santa Clara de Cartagena", "Santa Lucia de Cartagena", "La Trinidad de Cartagena", \
    "La Esperanza de Cartagena", "La Concepcion de Cartagena", "El Buen Jesus de Cartagena", "La Asuncion de Cartagena", \
    "San Pedro de Malaga", "San Pablo de Malaga", "San Juan de Malaga", "Santiago de Malaga", \
    "San Felipe de Malaga", "San Jose de Malaga", "San Miguel de Malaga", "San Antonio de Malaga", \
    "San Francisco de Malaga", "San Lorenzo de Malaga", "San Nicolas de Malaga", "San Martin de Malaga", \
    "San Carlos de Malaga", "Santa Maria de Malaga", "Santa Ana de Malaga", "Santa Catalina de Malaga", \
    "Santa Teresa de Malaga", "Santa Rosa de Malaga", "Santa Isabel de Malaga", "Santa Clara de Malaga", \
    "Santa Lucia de Malaga", "La Trinidad de Malaga", "La Esperanza de Malaga", "La Concepcion de Malaga", \
    "El Buen Jesus de Malaga", "La Asuncion de Malaga", "San Pedro de la Habana", "San Pablo de la Habana", \
    "San Juan de la Habana", "Santiago de la Habana", "San Felipe de la Habana", "San Jose de la Habana", \
    "San Miguel de la Habana", "San Antonio de la Habana", "San Francisco de la Habana", "San Lorenzo de la Habana", \
    "San Nicolas de la Habana", "San Martin de la Habana", "San Carlos de la Habana", "Santa Maria de la Habana", \
    "Santa Ana de la Habana", "Santa Catalina de la Habana", "Santa Teresa de la Habana", "Santa Rosa de la Habana", \
    "Santa Isabel de la Habana", "Santa Clara de la Habana", "Santa Lucia de la Habana", "La Trinidad de la Habana", \
    "La Esperanza de la Habana", "La Concepcion de la Habana", "El Buen Jesus de la Habana", "La Asuncion de la Habana", \
    "San Pedro de Veracruz", "San Pablo de Veracruz", "San Juan de Veracruz", "Santiago de Veracruz", \
    "San Felipe de Veracruz", "San Jose de Veracruz", "San Miguel de Veracruz", "San Antonio de Veracruz", \
    "San Francisco de Veracruz", "San Lorenzo de Veracruz", "San Nicolas de Veracruz", "San Martin de Veracruz", \
    "San Carlos de Veracruz", "Santa Maria de Veracruz", "Santa Ana de Veracruz", "Santa Catalina de Veracruz", \
    "Santa Teresa de Veracruz", "Santa Rosa de Veracruz", "Santa Isabel de Veracruz", "Santa Clara de Veracruz", \
    "Santa Lucia de Veracruz", "La Trinidad de Veracruz", "La Esperanza de Veracruz", "La Concepcion de Veracruz", \
    "El Buen Jesus de Veracruz", "La Asuncion de Veracruz", "San Pedro de Santander", "San Pablo de Santander", \
    "San Juan de Santander", "Santiago de Santander", "San Felipe de Santander", "San Jose de Santander", \
    "San Miguel de Santander", "San Antonio de Santander", "San Francisco de Santander", "San Lorenzo de Santander", \
    "San Nicolas de Santander", "San Martin de Santander", "San Carlos de Santander", "Santa Maria de Santander", \
    "Santa Ana de Santander", "Santa Catalina de Santander", "Santa Teresa de Santander", "Santa Rosa de Santander", \
    "Santa Isabel de Santander", "Santa Clara de Santander", "Santa Lucia de Santander", "La Trinidad de Santander", \
    "La Esperanza de Santander", "La Concepcion de Santander", "El Buen Jesus de Santander", "La Asuncion de Santander", \
    "San Pedro de Huelva", "San Pablo de Huelva", "San Juan de Huelva", "Santiago de Huelva", \
    "San Felipe de Huelva", "San Jose de Huelva", "San Miguel de Huelva", "San Antonio de Huelva", \
    "San Francisco de Huelva", "San Lorenzo de Huelva", "San Nicolas de Huelva", "San Martin de Huelva", \
    "San Carlos de Huelva", "Santa Maria de Huelva", "Santa Ana de Huelva", "Santa Catalina de Huelva", \
    "Santa Teresa de Huelva", "Santa Rosa de Huelva", "Santa Isabel de Huelva", "Santa Clara de Huelva", \
    "Santa Lucia de Huelva", "La Trinidad de Huelva", "La Esperanza de Huelva", "La Concepcion de Huelva", \
    "El Buen Jesus de Huelva", "La Asuncion de Huelva", "San Pedro de Coruna", "San Pablo de Coruna", \
    "San Juan de Coruna", "Santiago de Coruna", "San Felipe de Coruna", "San Jose de Coruna", \
    "San Miguel de Coruna", "San Antonio de Coruna", "San Francisco de Coruna", "San Lorenzo de Coruna", \
    "San Nicolas de Coruna", "San Martin de Coruna", "San Carlos de Coruna", "Santa Maria de Coruna", \
    "Santa Ana de Coruna", "Santa Catalina de Coruna", "Santa Teresa de Coruna", "Santa Rosa de Coruna", \
    "Santa Isabel de Coruna", "Santa Clara de Coruna", "Santa Lucia de Coruna", "La Trinidad de Coruna", \
    "La Esperanza de Coruna", "La Concepcion de Coruna", "El Buen Jesus de Coruna", "La Asuncion de Coruna", \
    "San Pedro de Valencia", "San Pablo de Valencia", "San Juan de Valencia", "Santiago de Valencia", \
    "San Felipe de Valencia", "San Jose de Valencia", "San Miguel de Valencia", "San Antonio de Valencia", \
    "San Francisco de Valencia", "San Lorenzo de Valencia", "San Nicolas de Valencia", "San Martin de Valencia", \
    "San Carlos de Valencia", "Santa Maria de Valencia", "Santa Ana de Valencia", "Santa Catalina de Valencia", \
    "Santa Teresa de Valencia", "Santa Rosa de Valencia", "Santa Isabel de Valencia", "Santa Clara de Valencia", \
    "Santa Lucia de Valencia", "La Trinidad de Valencia", "La Esperanza de Valencia", "La Concepcion de Valencia", \
    "El Buen Jesus de Valencia", "La Asuncion de Valencia", "San Pedro de Alicante", "San Pablo de Alicante", \
    "San Juan de Alicante", "Santiago de Alicante", "San Felipe de Alicante", "San Jose de Alicante", \
    "San Miguel de Alicante", "San Antonio de Alicante", "San Francisco de Alicante", "San Lorenzo de Alicante", \
    "San Nicolas de Alicante", "San Martin de Alicante", "San Carlos de Alicante", "Santa Maria de Alicante", \
    "Santa Ana de Alicante", "Santa Catalina de Alicante", "Santa Teresa de Alicante", "Santa Rosa de Alicante", \
    "Santa Isabel de Alicante", "Santa Clara de Alicante", "Santa Lucia de Alicante", "La Trinidad de Alicante", \
    "La Esperanza de Alicante", "La Concepcion de Alicante", "El Buen Jesus de Alicante", "La Asuncion de Alicante", \
    "San Pedro de Palos", "San Pablo de Palos", "San Juan de Palos", "Santiago de Palos", \
    "San Felipe de Palos", "San Jose de Palos", "San Miguel de Palos", "San Antonio de Palos", \
    "San Francisco de Palos", "San Lorenzo de Palos", "San Nicolas de Palos", "San Martin de Palos", \
    "San Carlos de Palos", "Santa Maria de Palos", "Santa Ana de Palos", "Santa Catalina de Palos", \
    "Santa Teresa de Palos", "Santa Rosa de Palos", "Santa Isabel de Palos", "Santa Clara de Palos", \
    "Santa Lucia de Palos", "La Trinidad de Palos", "La Esperanza de Palos", "La Concepcion de Palos", \
    "El Buen Jesus de Palos", "La Asuncion de Palos", "San Pedro de Lisboa", "San Pablo de Lisboa", \
    "San Juan de Lisboa", "Santiago de Lisboa", "San Felipe de Lisboa", "San Jose de Lisboa", \
    "San Miguel de Lisboa", "San Antonio de Lisboa", "San Francisco de Lisboa", "San Lorenzo de Lisboa", \
    "San Nicolas de Lisboa", "San Martin de Lisboa", "San Carlos de Lisboa", "Santa Maria de Lisboa", \
    "Santa Ana de Lisboa", "Santa Catalina de Lisboa", "Santa Teresa de Lisboa", "Santa Rosa de Lisboa", \
    "Santa Isabel de Lisboa", "Santa Clara de Lisboa", "Santa Lucia de Lisboa", "La Trinidad de Lisboa", \
    "La Esperanza de Lisboa", "La Concepcion de Lisboa", "El Buen Jesus de Lisboa", "La Asuncion de Lisboa", \
    "San Pedro de Portobelo", "San Pablo de Portobelo", "San Juan de Portobelo", "Santiago de Portobelo", \
    "San Felipe de Portobelo", "San Jose de Portobelo", "San Miguel de Portobelo", "San Antonio de Portobelo", \
    "San Francisco de Portobelo", "San Lorenzo de Portobelo", "San Nicolas de Portobelo", "San Martin de Portobelo", \
    "San Carlos de Portobelo", "Santa Maria de Portobelo", "Santa Ana de Portobelo", "Santa Catalina de Portobelo", \
    "Santa Teresa de Portobelo", \

#define SM_SHIP_NAMES_ALLEGIANCE3 \
    "De Eendracht", "De Hoop", "De Vrede", "De Liefde", \
    "De Trouw", "De Vrijheid", "De Zeeridder", "De Gouden Leeuw", \
    "De Witte Leeuw", "De Zwarte Leeuw", "De Rode Leeuw", "De Blauwe Leeuw", \
    "De Groene Leeuw", "De Vergulde Leeuw", "De Vliegende Leeuw", "De Grote Leeuw", \
    "De Kleine Leeuw", "De Jonge Leeuw", "De Oude Leeuw", "De Hollandse Leeuw", \
    "De Zeeuwse Leeuw", "De Gouden Valk", "De Witte Valk", "De Zwarte Valk", \
    "De Rode Valk", "De Blauwe Valk", "De Groene Valk", "De Vergulde Valk", \
    "De Vliegende Valk", "De Grote Valk", "De Kleine Valk", "De Jonge Valk", \
    "De Oude Valk", "De Hollandse Valk", "De Zeeuwse Valk", "De Gouden Zwaan", \
    "De Witte Zwaan", "De Zwarte Zwaan", "De Rode Zwaan", "De Blauwe Zwaan", \
    "De Groene Zwaan", "De Vergulde Zwaan", "De Vliegende Zwaan", "De Grote Zwaan", \
    "De Kleine Zwaan", "De Jonge Zwaan", "De Oude Zwaan", "De Hollandse Zwaan", \
    "De Zeeuwse Zwaan", "De Gouden Arend", "De Witte Arend", "De Zwarte Arend", \
    "De Rode Arend", "De Blauwe Arend", "De Groene Arend", "De Vergulde Arend", \
    "De Vliegende Arend", "De Grote Arend", "De Kleine Arend", "De Jonge Arend", \
    "De Oude Arend", "De Hollandse Arend", "De Zeeuwse Arend", "De Gouden Dolfijn", \
    "De Witte Dolfijn", "De Zwarte Dolfijn", "De Rode Dolfijn", "De Blauwe Dolfijn", \
    "De Groene Dolfijn", "De Vergulde Dolfijn", "De Vliegende Dolfijn", "De Grote Dolfijn", \
    "De Kleine Dolfijn", "De Jonge Dolfijn", "De Oude Dolfijn", "De Hollandse Dolfijn", \
    "De Zeeuwse Dolfijn", "De Gouden Pelikaan", "De Witte Pelikaan", "De Zwarte Pelikaan", \
    "De Rode Pelikaan", "De Blauwe Pelikaan", "De Groene Pelikaan", "De Vergulde Pelikaan", \
    "De Vliegende Pelikaan", "De Grote Pelikaan", "De Kleine Pelikaan", "De Jonge Pelikaan", \
    "De Oude Pelikaan", "De Hollandse Pelikaan", "De Zeeuwse Pelikaan", "De Gouden Walvis", \
    "De Witte Walvis", "De Zwarte Walvis", "De Rode Walvis", "De Blauwe Walvis", \
    "De Groene Walvis", "De Vergulde Walvis", "De Vliegende Walvis", "De Grote Walvis", \
    "De Kleine Walvis", "De Jonge Walvis", "De Oude Walvis", "De Hollandse Walvis", \
    "De Zeeuwse Walvis", "De Gouden Haan", "De Witte Haan", "De Zwarte Haan", \
    "De Rode Haan", "De Blauwe Haan", "De Groene Haan", "De Vergulde Haan", \
    "De Vliegende Haan", "De Grote Haan", "De Kleine Haan", "De Jonge Haan", \
    "De Oude Haan", "De Hollandse Haan", "De Zeeuwse Haan", "De Gouden Kraanvogel", \
    "De Witte Kraanvogel", "De Zwarte Kraanvogel", "De Rode Kraanvogel", "De Blauwe Kraanvogel", \
    "De Groene Kraanvogel", "De Vergulde Kraanvogel", "De Vliegende Kraanvogel", "De Grote Kraanvogel", \
    "De Kleine Kraanvogel", "De Jonge Kraanvogel", "De Oude Kraanvogel", "De Hollandse Kraanvogel", \
    "De Zeeuwse Kraanvogel", "De Gouden Ster", "De Witte Ster", "De Zwarte Ster", \
    "De Rode Ster", "De Blauwe Ster", "De Groene Ster", "De Vergulde Ster", \
    "De Vliegende Ster", "De Grote Ster", "De Kleine Ster", "De Jonge Ster", \
    "De Oude Ster", "De Hollandse Ster", "De Zeeuwse Ster", "De Gouden Zon", \
    "De Witte Zon", "De Zwarte Zon", "De Rode Zon", "De Blauwe Zon", \
    "De Groene Zon", "De Vergulde Zon", "De Vliegende Zon", "De Grote Zon", \
    "De Kleine Zon", "De Jonge Zon", "De Oude Zon", "De Hollandse Zon", \
    "De Zeeuwse Zon", "De Gouden Maan", "De Witte Maan", "De Zwarte Maan", \
    "De Rode Maan", "De Blauwe Maan", "De Groene Maan", "De Vergulde Maan", \
    "De Vliegende Maan", "De Grote Maan", "De Kleine Maan", "De Jonge Maan", \
    "De Oude Maan", "De Hollandse Maan", "De Zeeuwse Maan", "De Gouden Roos", \
    "De Witte Roos", "De Zwarte Roos", "De Rode Roos", "De Blauwe Roos", \
    "De Groene Roos", "De Vergulde Roos", "De Vliegende Roos", "De Grote Roos", \
    "De Kleine Roos", "De Jonge Roos", "De Oude Roos", "De Hollandse Roos", \
    "De Zeeuwse Roos", "De Gouden Tulp", "De Witte Tulp", "De Zwarte Tulp", \
    "De Rode Tulp", "De Blauwe Tulp", "De Groene Tulp", "De Vergulde Tulp", \
    "De Vliegende Tulp", "De Grote Tulp", "De Kleine Tulp", "De Jonge Tulp", \
    "De Oude Tulp", "De Hollandse Tulp", "De Zeeuwse Tulp", "De Gouden Draak", \
    "De Witte Draak", "De Zwarte Draak", "De Rode Draak", "De Blauwe Draak", \
    "De Groene Draak", "De Vergulde Draak", "De Vliegende Draak", "De Grote Draak", \
    "De Kleine Draak", "De Jonge Draak", "De Oude Draak", "De Hollandse Draak", \
    "De Zeeuwse Draak", "De Gouden Ram", "De Witte Ram", "De Zwarte Ram", \
    "De Rode Ram", "De Blauwe Ram", "De Groene Ram", "De Vergulde Ram", \
    "De Vliegende Ram", "De Grote Ram", "De Kleine Ram", "De Jonge Ram", \
    "De Oude Ram", "De Hollandse Ram", "De Zeeuwse Ram", "De Gouden Reiger", \
    "De Witte Reiger", "De Zwarte Reiger", "De Rode Reiger", "De Blauwe Reiger", \
    "De Groene Reiger", "De Vergulde Reiger", "De Vliegende Reiger", "De Grote Reiger", \
    "De Kleine Reiger", "De Jonge Reiger", "De Oude Reiger", "De Hollandse Reiger", \
    "De Zeeuwse Reiger", "De Gouden Meeuw", "De Witte Meeuw", "De Zwarte Meeuw", \
    "De Rode Meeuw", "De Blauwe Meeuw", "De Groene Meeuw", "De Vergulde Meeuw", \
    "De Vliegende Meeuw", "De Grote Meeuw", "De Kleine Meeuw", "De Jonge Meeuw", \
    "De Oude Meeuw", "De Hollandse Meeuw", "De Zeeuwse Meeuw", "De Gouden Zeemeermin", \
    "De Witte Zeemeermin", "De Zwarte Zeemeermin", "De Rode Zeemeermin", "De Blauwe Zeemeermin", \
    "De Groene Zeemeermin", "De Vergulde Zeemeermin", "De Vliegende Zeemeermin", "De Grote Zeemeermin", \
    "De Kleine Zeemeermin", "De Jonge Zeemeermin", "De Oude Zeemeermin", "De Hollandse Zeemeermin", \
    "De Zeeuwse Zeemeermin", "De Gouden Kroon", "De Witte Kroon", "De Zwarte Kroon", \
    "De Rode Kroon", "De Blauwe Kroon", "De Groene Kroon", "De Vergulde Kroon", \
    "De Vliegende Kroon", "De Grote Kroon", "De Kleine Kroon", "De Jonge Kroon", \
    "De Oude Kroon", "De Hollandse Kroon", "De Zeeuwse Kroon", "De Gouden Ruiter", \
    "De Witte Ruiter", "De Zwarte Ruiter", "De Rode Ruiter", "De Blauwe Ruiter", \
    "De Groene Ruiter", "De Vergulde Ruiter", "De Vliegende Ruiter", "De Grote Ruiter", \
    "De Kleine Ruiter", "De Jonge Ruiter", "De Oude Ruiter", "De Hollandse Ruiter", \
    "De Zeeuwse Ruiter", "De Gouden Vos", "De Witte Vos", "De Zwarte Vos", \
    "De Rode Vos", "De Blauwe Vos", "De Groene Vos", "De Vergulde Vos", \
    "De Vliegende Vos", "De Grote Vos", "De Kleine Vos", "De Jonge Vos", \
    "De Oude Vos", "De Hollandse Vos", "De Zeeuwse Vos", "De Gouden Wolf", \
    "De Witte Wolf", "De Zwarte Wolf", "De Rode Wolf", "De Blauwe Wolf", \
    "De Groene Wolf", "De Vergulde Wolf", "De Vliegende Wolf", "De Grote Wolf", \
    "De Kleine Wolf", "De Jonge Wolf", "De Oude Wolf", "De Hollandse Wolf", \
    "De Zeeuwse Wolf", "De Gouden Beer", "De Witte Beer", "De Zwarte Beer", \
    "De Rode Beer", "De Blauwe Beer", "De Groene Beer", "De Vergulde Beer", \
    "De Vliegende Beer", "De Grote Beer", "De Kleine Beer", \

#define SM_SHIP_NAMES_ALLEGIANCE4 \
    "Prinsesse Sophie", "Dronning Louise", "Christianus Quintus", "Fortuna", \
    "Haabet", "Enigheden", "Freden", "Trofastheden", \
    "Kronprinsen", "Norske Ridder", "Den Hvide Svane", "Den Sorte Svane", \
    "Den Gyldne Svane", "Den Store Svane", "Den Lille Svane", "Den Unge Svane", \
    "Den Gamle Svane", "Den Flyvende Svane", "Den Danske Svane", "Den Kongelige Svane", \
    "Den Blaa Svane", "Den Graa Svane", "Den Stolte Svane", "Den Tapre Svane", \
    "Den Hvide Falk", "Den Sorte Falk", "Den Gyldne Falk", "Den Store Falk", \
    "Den Lille Falk", "Den Unge Falk", "Den Gamle Falk", "Den Flyvende Falk", \
    "Den Danske Falk", "Den Kongelige Falk", "Den Blaa Falk", "Den Graa Falk", \
    "Den Stolte Falk", "Den Tapre Falk", "Den Hvide Ulv", "Den Sorte Ulv", \
    "Den Gyldne Ulv", "Den Store Ulv", "Den Lille Ulv", "Den Unge Ulv", \
    "Den Gamle Ulv", "Den Flyvende Ulv", "Den Danske Ulv", "Den Kongelige Ulv", \
    "Den Blaa Ulv", "Den Graa Ulv", "Den Stolte Ulv", "Den Tapre Ulv", \
    "Den Hvide Hjort", "Den Sorte Hjort", "Den Gyldne Hjort", "Den Store Hjort", \
    "Den Lille Hjort", "Den Unge Hjort", "Den Gamle Hjort", "Den Flyvende Hjort", \
    "Den Danske Hjort", "Den Kongelige Hjort", "Den Blaa Hjort", "Den Graa Hjort", \
    "Den Stolte Hjort", "Den Tapre Hjort", "Den Hvide Hval", "Den Sorte Hval", \
    "Den Gyldne Hval", "Den Store Hval", "Den Lille Hval", "Den Unge Hval", \
    "Den Gamle Hval", "Den Flyvende Hval", "Den Danske Hval", "Den Kongelige Hval", \
    "Den Blaa Hval", "Den Graa Hval", "Den Stolte Hval", "Den Tapre Hval", \
    "Den Hvide Drage", "Den Sorte Drage", "Den Gyldne Drage", "Den Store Drage", \
    "Den Lille Drage", "Den Unge Drage", "Den Gamle Drage", "Den Flyvende Drage", \
    "Den Danske Drage", "Den Kongelige Drage", "Den Blaa Drage", "Den Graa Drage", \
    "Den Stolte Drage", "Den Tapre Drage", "Den Hvide Ravn", "Den Sorte Ravn", \
    "Den Gyldne Ravn", "Den Store Ravn", "Den Lille Ravn", "Den Unge Ravn", \
    "Den Gamle Ravn", "Den Flyvende Ravn", "Den Danske Ravn", "Den Kongelige Ravn", \
    "Den Blaa Ravn", "Den Graa Ravn", "Den Stolte Ravn", "Den Tapre Ravn", \
    "Den Hvide Stjerne", "Den Sorte Stjerne", "Den Gyldne Stjerne", "Den Store Stjerne", \
    "Den Lille Stjerne", "Den Unge Stjerne", "Den Gamle Stjerne", "Den Flyvende Stjerne", \
    "Den Danske Stjerne", "Den Kongelige Stjerne", "Den Blaa Stjerne", "Den Graa Stjerne", \
    "Den Stolte Stjerne", "Den Tapre Stjerne", "Den Hvide Sol", "Den Sorte Sol", \
    "Den Gyldne Sol", "Den Store Sol", "Den Lille Sol", "Den Unge Sol", \
    "Den Gamle Sol", "Den Flyvende Sol", "Den Danske Sol", "Den Kongelige Sol", \
    "Den Blaa Sol", "Den Graa Sol", "Den Stolte Sol", "Den Tapre Sol", \
    "Den Hvide Maane", "Den Sorte Maane", "Den Gyldne Maane", "Den Store Maane", \
    "Den Lille Maane", "Den Unge Maane", "Den Gamle Maane", "Den Flyvende Maane", \
    "Den Danske Maane", "Den Kongelige Maane", "Den Blaa Maane", "Den Graa Maane", \
    "Den Stolte Maane", "Den Tapre Maane", "Den Hvide Rose", "Den Sorte Rose", \
    "Den Gyldne Rose", "Den Store Rose", "Den Lille Rose", "Den Unge Rose", \
    "Den Gamle Rose", "Den Flyvende Rose", "Den Danske Rose", "Den Kongelige Rose", \
    "Den Blaa Rose", "Den Graa Rose", "Den Stolte Rose", "Den Tapre Rose", \
    "Den Hvide Krone", "Den Sorte Krone", "Den Gyldne Krone", "Den Store Krone", \
    "Den Lille Krone", "Den Unge Krone", "Den Gamle Krone", "Den Flyvende Krone", \
    "Den Danske Krone", "Den Kongelige Krone", "Den Blaa Krone", "Den Graa Krone", \
    "Den Stolte Krone", "Den Tapre Krone", "Den Hvide Ridder", "Den Sorte Ridder", \
    "Den Gyldne Ridder", "Den Store Ridder", "Den Lille Ridder", "Den Unge Ridder", \
    "Den Gamle Ridder", "Den Flyvende Ridder", "Den Danske Ridder", "Den Kongelige Ridder", \
    "Den Blaa Ridder", "Den Graa Ridder", "Den Stolte Ridder", "Den Tapre Ridder", \
    "Den Hvide Hane", "Den Sorte Hane", "Den Gyldne Hane", "Den Store Hane", \
    "Den Lille Hane", "Den Unge Hane", "Den Gamle Hane", "Den Flyvende Hane", \
    "Den Danske Hane", "Den Kongelige Hane", "Den Blaa Hane", "Den Graa Hane", \
    "Den Stolte Hane", "Den Tapre Hane", "Den Hvide Delfin", "Den Sorte Delfin", \
    "Den Gyldne Delfin", "Den Store Delfin", "Den Lille Delfin", "Den Unge Delfin", \
    "Den Gamle Delfin", "Den Flyvende Delfin", "Den Danske Delfin", "Den Kongelige Delfin", \
    "Den Blaa Delfin", "Den Graa Delfin", "Den Stolte Delfin", "Den Tapre Delfin", \
    "Den Hvide Tiger", "Den Sorte Tiger", "Den Gyldne Tiger", "Den Store Tiger", \
    "Den Lille Tiger", "Den Unge Tiger", "Den Gamle Tiger", "Den Flyvende Tiger", \
    "Den Danske Tiger", "Den Kongelige Tiger", "Den Blaa Tiger", "Den Graa Tiger", \
    "Den Stolte Tiger", "Den Tapre Tiger", "Den Hvide Elefant", "Den Sorte Elefant", \
    "Den Gyldne Elefant", "Den Store Elefant", "Den Lille Elefant", "Den Unge Elefant", \
    "Den Gamle Elefant", "Den Flyvende Elefant", "Den Danske Elefant", "Den Kongelige Elefant", \
    "Den Blaa Elefant", "Den Graa Elefant", "Den Stolte Elefant", "Den Tapre Elefant", \
    "Den Hvide Hest", "Den Sorte Hest", "Den Gyldne Hest", "Den Store Hest", \
    "Den Lille Hest", "Den Unge Hest", "Den Gamle Hest", "Den Flyvende Hest", \
    "Den Danske Hest", "Den Kongelige Hest", "Den Blaa Hest", "Den Graa Hest", \
    "Den Stolte Hest", "Den Tapre Hest", "Den Hvide Hind", "Den Sorte Hind", \
    "Den Gyldne Hind", "Den Store Hind", "Den Lille Hind", "Den Unge Hind", \
    "Den Gamle Hind", "Den Flyvende Hind", "Den Danske Hind", "Den Kongelige Hind", \
    "Den Blaa Hind", "Den Graa Hind", "Den Stolte Hind", "Den Tapre Hind", \
    "Den Hvide Glente", "Den Sorte Glente", "Den Gyldne Glente", "Den Store Glente", \
    "Den Lille Glente", "Den Unge Glente", "Den Gamle Glente", "Den Flyvende Glente", \
    "Den Danske Glente", "Den Kongelige Glente", "Den Blaa Glente", "Den Graa Glente", \
    "Den Stolte Glente", "Den Tapre Glente", "Den Hvide Trane", "Den Sorte Trane", \
    "Den Gyldne Trane", "Den Store Trane", "Den Lille Trane", "Den Unge Trane", \
    "Den Gamle Trane", "Den Flyvende Trane", "Den Danske Trane", "Den Kongelige Trane", \
    "Den Blaa Trane", "Den Graa Trane", "Den Stolte Trane", "Den Tapre Trane", \
    "Den Hvide Bjorn", "Den Sorte Bjorn", "Den Gyldne Bjorn", "Den Store Bjorn", \
    "Den Lille Bjorn", "Den Unge Bjorn", "Den Gamle Bjorn", "Den Flyvende Bjorn", \
    "Den Danske Bjorn", "Den Kongelige Bjorn", "Den Blaa Bjorn", "Den Graa Bjorn", \
    "Den Stolte Bjorn", "Den Tapre Bjorn", "Den Hvide Vaedder", "Den Sorte Vaedder", \
    "Den Gyldne Vaedder", "Den Store Vaedder", "Den Lille Vaedder", "Den Unge Vaedder", \
    "Den Gamle Vaedder", "Den Flyvende Vaedder", "Den Danske Vaedder", "Den Kongelige Vaedder", \
    "Den Blaa Vaedder", "Den Graa Vaedder", "Den Stolte Vaedder", "Den Tapre Vaedder", \
    "Den Hvide Oksen", "Den Sorte Oksen", "Den Gyldne Oksen", "Den Store Oksen", \
    "Den Lille Oksen", "Den Unge Oksen", "Den Gamle Oksen", \

#define SM_SHIP_NAMES_GENERIC \
    "Adventure", "Albatross", "Amity", "Anne", \
    "Arabella", "Blessing", "Bonaventure", "Charity", \
    "Concord", "Constant", "Crescent", "Delight", \
    "Diligence", "Dolphin", "Dove", "Dragon", \
    "Eagle", "Endeavour", "Expedition", "Falcon", \
    "Fortune", "Friendship", "Gift of God", "Golden Hind", \
    "Good Hope", "Greyhound", "Griffin", "Hart", \
    "Hazard", "Hope", "Hopewell", "Increase", \
    "Jewel", "Katherine", "Lion", "Margaret", \
    "Marigold", "Mayflower", "Merchant Royal", "Mermaid", \
    "Minion", "Neptune", "Nightingale", "Pelican", \
    "Phoenix", "Pilgrim", "Primrose", "Prosperous", \
    "Providence", "Rainbow", "Recovery", "Resolution", \
    "Revenge", "Rose", "Salamander", "Sea Flower", \
    "Speedwell", "Swallow", "Swan", "Thomas and John", \
    "Tiger", "Unicorn", "Welcome", "Young William", \
    "Royal Lion", "Golden Lion", "Black Lion", "White Lion", \
    "Red Lion", "Blue Lion", "Silver Lion", "Swift Lion", \
    "Bold Lion", "Gallant Lion", "Brave Lion", "Merry Lion", \
    "Fair Lion", "Flying Lion", "Lucky Lion", "Good Lion", \
    "Young Lion", "Little Lion", "Great Lion", "Happy Lion", \
    "Faithful Lion", "Loyal Lion", "Noble Lion", "Brazen Lion", \
    "Royal Eagle", "Golden Eagle", "Black Eagle", "White Eagle", \
    "Red Eagle", "Blue Eagle", "Silver Eagle", "Swift Eagle", \
    "Bold Eagle", "Gallant Eagle", "Brave Eagle", "Merry Eagle", \
    "Fair Eagle", "Flying Eagle", "Lucky Eagle", "Good Eagle", \
    "Young Eagle", "Little Eagle", "Great Eagle", "Happy Eagle", \
    "Faithful Eagle", "Loyal Eagle", "Noble Eagle", "Brazen Eagle", \
    "Royal Falcon", "Golden Falcon", "Black Falcon", "White Falcon", \
    "Red Falcon", "Blue Falcon", "Silver Falcon", "Swift Falcon", \
    "Bold Falcon", "Gallant Falcon", "Brave Falcon", "Merry Falcon", \
    "Fair Falcon", "Flying Falcon", "Lucky Falcon", "Good Falcon", \
    "Young Falcon", "Little Falcon", "Great Falcon", "Happy Falcon", \
    "Faithful Falcon", "Loyal Falcon", "Noble Falcon", "Brazen Falcon", \
    "Royal Swan", "Golden Swan", "Black Swan", "White Swan", \
    "Red Swan", "Blue Swan", "Silver Swan", "Swift Swan", \
    "Bold Swan", "Gallant Swan", "Brave Swan", "Merry Swan", \
    "Fair Swan", "Flying Swan", "Lucky Swan", "Good Swan", \
    "Young Swan", "Little Swan", "Great Swan", "Happy Swan", \
    "Faithful Swan", "Loyal Swan", "Noble Swan", "Brazen Swan", \
    "Royal Dolphin", "Golden Dolphin", "Black Dolphin", "White Dolphin", \
    "Red Dolphin", "Blue Dolphin", "Silver Dolphin", "Swift Dolphin", \
    "Bold Dolphin", "Gallant Dolphin", "Brave Dolphin", "Merry Dolphin", \
    "Fair Dolphin", "Flying Dolphin", "Lucky Dolphin", "Good Dolphin", \
    "Young Dolphin", "Little Dolphin", "Great Dolphin", "Happy Dolphin", \
    "Faithful Dolphin", "Loyal Dolphin", "Noble Dolphin", "Brazen Dolphin", \
    "Royal Hart", "Golden Hart", "Black Hart", "White Hart", \
    "Red Hart", "Blue Hart", "Silver Hart", "Swift Hart", \
    "Bold Hart", "Gallant Hart", "Brave Hart", "Merry Hart", \
    "Fair Hart", "Flying Hart", "Lucky Hart", "Good Hart", \
    "Young Hart", "Little Hart", "Great Hart", "Happy Hart", \
    "Faithful Hart", "Loyal Hart", "Noble Hart", "Brazen Hart", \
    "Royal Stag", "Golden Stag", "Black Stag", "White Stag", \
    "Red Stag", "Blue Stag", "Silver Stag", "Swift Stag", \
    "Bold Stag", "Gallant Stag", "Brave Stag", "Merry Stag", \
    "Fair Stag", "Flying Stag", "Lucky Stag", "Good Stag", \
    "Young Stag", "Little Stag", "Great Stag", "Happy Stag", \
    "Faithful Stag", "Loyal Stag", "Noble Stag", "Brazen Stag", \
    "Royal Hawk", "Golden Hawk", "Black Hawk", "White Hawk", \
    "Red Hawk", "Blue Hawk", "Silver Hawk", "Swift Hawk", \
    "Bold Hawk", "Gallant Hawk", "Brave Hawk", "Merry Hawk", \
    "Fair Hawk", "Flying Hawk", "Lucky Hawk", "Good Hawk", \
    "Young Hawk", "Little Hawk", "Great Hawk", "Happy Hawk", \
    "Faithful Hawk", "Loyal Hawk", "Noble Hawk", "Brazen Hawk", \
    "Royal Raven", "Golden Raven", "Black Raven", "White Raven", \
    "Red Raven", "Blue Raven", "Silver Raven", "Swift Raven", \
    "Bold Raven", "Gallant Raven", "Brave Raven", "Merry Raven", \
    "Fair Raven", "Flying Raven", "Lucky Raven", "Good Raven", \
    "Young Raven", "Little Raven", "Great Raven", "Happy Raven", \
    "Faithful Raven", "Loyal Raven", "Noble Raven", "Brazen Raven", \
    "Royal Heron", "Golden Heron", "Black Heron", "White Heron", \
    "Red Heron", "Blue Heron", "Silver Heron", "Swift Heron", \
    "Bold Heron", "Gallant Heron", "Brave Heron", "Merry Heron", \
    "Fair Heron", "Flying Heron", "Lucky Heron", "Good Heron", \
    "Young Heron", "Little Heron", "Great Heron", "Happy Heron", \
    "Faithful Heron", "Loyal Heron", "Noble Heron", "Brazen Heron", \
    "Royal Pelican", "Golden Pelican", "Black Pelican", "White Pelican", \
    "Red Pelican", "Blue Pelican", "Silver Pelican", "Swift Pelican", \
    "Bold Pelican", "Gallant Pelican", "Brave Pelican", "Merry Pelican", \
    "Fair Pelican", "Flying Pelican", "Lucky Pelican", "Good Pelican", \
    "Young Pelican", "Little Pelican", "Great Pelican", "Happy Pelican", \
    "Faithful Pelican", "Loyal Pelican", "Noble Pelican", "Brazen Pelican", \
    "Royal Griffin", "Golden Griffin", "Black Griffin", "White Griffin", \
    "Red Griffin", "Blue Griffin", "Silver Griffin", "Swift Griffin", \
    "Bold Griffin", "Gallant Griffin", "Brave Griffin", "Merry Griffin", \
    "Fair Griffin", "Flying Griffin", "Lucky Griffin", "Good Griffin", \
    "Young Griffin", "Little Griffin", "Great Griffin", "Happy Griffin", \
    "Faithful Griffin", "Loyal Griffin", "Noble Griffin", "Brazen Griffin", \
    "Royal Dragon", "Golden Dragon", "Black Dragon", "White Dragon", \
    "Red Dragon", "Blue Dragon", "Silver Dragon", "Swift Dragon", \
    "Bold Dragon", "Gallant Dragon", "Brave Dragon", "Merry Dragon", \
    "Fair Dragon", "Flying Dragon", "Lucky Dragon", "Good Dragon", \
    "Young Dragon", "Little Dragon", "Great Dragon", "Happy Dragon", \
    "Faithful Dragon", "Loyal Dragon", "Noble Dragon", "Brazen Dragon", \
    "Royal Unicorn", "Golden Unicorn", "Black Unicorn", "White Unicorn", \
    "Red Unicorn", "Blue Unicorn", "Silver Unicorn", "Swift Unicorn", \
    "Bold Unicorn", "Gallant Unicorn", "Brave Unicorn", "Merry Unicorn", \
    "Fair Unicorn", "Flying Unicorn", "Lucky Unicorn", "Good Unicorn", \
    "Young Unicorn", "Little Unicorn", "Great Unicorn", "Happy Unicorn", \
    "Faithful Unicorn", "Loyal Unicorn", "Noble Unicorn", "Brazen Unicorn", \
    "Royal Mermaid", "Golden Mermaid", "Black Mermaid", "White Mermaid", \
    "Red Mermaid", "Blue Mermaid", "Silver Mermaid", "Swift Mermaid", \
    "Bold Mermaid", "Gallant Mermaid", "Brave Mermaid", "Merry Mermaid", \
    "Fair Mermaid", "Flying Mermaid", "Lucky Mermaid", "Good Mermaid", \
    "Young Mermaid", "Little Mermaid", "Great Mermaid", "Happy Mermaid", \
    "Faithful Mermaid", "Loyal Mermaid", "Noble Mermaid", "Brazen Mermaid", \
    "Royal Star", "Golden Star", "Black Star", "White Star", \
    "Red Star", "Blue Star", "Silver Star", "Swift Star", \
    "Bold Star", "Gallant Star", "Brave Star", "Merry Star", \
    "Fair Star", "Flying Star", "Lucky Star", "Good Star", \
    "Young Star", "Little Star", "Great Star", "Happy Star", \
    "Faithful Star", "Loyal Star", "Noble Star", "Brazen Star", \
    "Royal Sun", "Golden Sun", "Black Sun", "White Sun", \
    "Red Sun", "Blue Sun", "Silver Sun", "Swift Sun", \
    "Bold Sun", "Gallant Sun", "Brave Sun", "Merry Sun", \
    "Fair Sun", "Flying Sun", "Lucky Sun", "Good Sun", \
    "Young Sun", "Little Sun", "Great Sun", "Happy Sun", \
    "Faithful Sun", "Loyal Sun", "Noble Sun", "Brazen Sun", \
    "Royal Moon", "Golden Moon", "Black Moon", "White Moon", \
    "Red Moon", "Blue Moon", "Silver Moon", "Swift Moon", \
    "Bold Moon", "Gallant Moon", "Brave Moon", "Merry Moon", \
    "Fair Moon", "Flying Moon", "Lucky Moon", "Good Moon", \
    "Young Moon", "Little Moon", "Great Moon", "Happy Moon", \
    "Faithful Moon", "Loyal Moon", "Noble Moon", "Brazen Moon", \
    "Royal Rose", "Golden Rose", "Black Rose", "White Rose", \
    "Red Rose", "Blue Rose", "Silver Rose", "Swift Rose", \
    "Bold Rose", "Gallant Rose", "Brave Rose", "Merry Rose", \
    "Fair Rose", "Flying Rose", "Lucky Rose", "Good Rose", \
    "Young Rose", "Little Rose", "Great Rose", "Happy Rose", \
    "Faithful Rose", "Loyal Rose", "Noble Rose", "Brazen Rose", \
    "Royal Crown", "Golden Crown", "Black Crown", "White Crown", \
    "Red Crown", "Blue Crown", "Silver Crown", "Swift Crown", \
    "Bold Crown", "Gallant Crown", "Brave Crown", "Merry Crown", \
    "Fair Crown", "Flying Crown", "Lucky Crown", "Good Crown", \
    "Young Crown", "Little Crown", "Great Crown", "Happy Crown", \
    "Faithful Crown", "Loyal Crown", "Noble Crown", "Brazen Crown", \
    "Royal Anchor", "Golden Anchor", "Black Anchor", "White Anchor", \
    "Red Anchor", "Blue Anchor", "Silver Anchor", "Swift Anchor", \
    "Bold Anchor", "Gallant Anchor", "Brave Anchor", "Merry Anchor", \
    "Fair Anchor", "Flying Anchor", "Lucky Anchor", "Good Anchor", \
    "Young Anchor", "Little Anchor", "Great Anchor", "Happy Anchor", \
    "Faithful Anchor", "Loyal Anchor", "Noble Anchor", "Brazen Anchor", \
    "Royal Venture", "Golden Venture", "Black Venture", "White Venture", \
    "Red Venture", "Blue Venture", "Silver Venture", "Swift Venture", \
    "Bold Venture", "Gallant Venture", "Brave Venture", "Merry Venture", \
    "Fair Venture", "Flying Venture", "Lucky Venture", "Good Venture", \
    "Young Venture", "Little Venture", "Great Venture", "Happy Venture", \
    "Faithful Venture", "Loyal Venture", "Noble Venture", "Brazen Venture", \
    "Royal Return", "Golden Return", "Black Return", "White Return", \
    "Red Return", "Blue Return", "Silver Return", "Swift Return", \
    "Bold Return", "Gallant Return", "Brave Return", "Merry Return", \
    "Fair Return", "Flying Return", "Lucky Return", "Good Return", \
    "Young Return", "Little Return", "Great Return", "Happy Return", \
    "Faithful Return", "Loyal Return", "Noble Return", "Brazen Return", \
    "Royal Merchant", "Golden Merchant", "Black Merchant", "White Merchant", \
    "Red Merchant", "Blue Merchant", "Silver Merchant", "Swift Merchant", \
    "Bold Merchant", "Gallant Merchant", "Brave Merchant", "Merry Merchant", \
    "Fair Merchant", "Flying Merchant", "Lucky Merchant", "Good Merchant", \
    "Young Merchant", "Little Merchant", "Great Merchant", "Happy Merchant", \
    "Faithful Merchant", "Loyal Merchant", "Noble Merchant", "Brazen Merchant", \
    "Royal Pearl", "Golden Pearl", "Black Pearl", "White Pearl", \
    "Red Pearl", "Blue Pearl", "Silver Pearl", "Swift Pearl", \
    "Bold Pearl", "Gallant Pearl", "Brave Pearl", "Merry Pearl", \
    "Fair Pearl", "Flying Pearl", "Lucky Pearl", "Good Pearl", \
    "Young Pearl", "Little Pearl", "Great Pearl", "Happy Pearl", \
    "Faithful Pearl", "Loyal Pearl", "Noble Pearl", "Brazen Pearl", \
    "Royal Ranger", "Golden Ranger", "Black Ranger", "White Ranger", \
    "Red Ranger", "Blue Ranger", "Silver Ranger", "Swift Ranger", \
    "Bold Ranger", "Gallant Ranger", "Brave Ranger", "Merry Ranger", \
    "Fair Ranger", "Flying Ranger", "Lucky Ranger", "Good Ranger", \
    "Young Ranger", "Little Ranger", "Great Ranger", "Happy Ranger", \
    "Faithful Ranger", "Loyal Ranger", "Noble Ranger", "Brazen Ranger", \
    "Royal Rover", "Golden Rover", "Black Rover", "White Rover", \
    "Red Rover", "Blue Rover", "Silver Rover", "Swift Rover", \
    "Bold Rover", "Gallant Rover", "Brave Rover", "Merry Rover", \
    "Fair Rover", "Flying Rover", "Lucky Rover", "Good Rover", \
    "Young Rover", "Little Rover", "Great Rover", "Happy Rover", \
    "Faithful Rover", "Loyal Rover", "Noble Rover", "Brazen Rover", \
    "Royal Gull", "Golden Gull", "Black Gull", "White Gull", \
    "Red Gull", "Blue Gull", "Silver Gull", "Swift Gull", \
    "Bold Gull", "Gallant Gull", "Brave Gull", "Merry Gull", \
    "Fair Gull", "Flying Gull", "Lucky Gull", "Good Gull", \
    "Young Gull", "Little Gull", "Great Gull", "Happy Gull", \
    "Faithful Gull", "Loyal Gull", "Noble Gull", "Brazen Gull", \
    "Royal Osprey", "Golden Osprey", "Black Osprey", "White Osprey", \
    "Red Osprey", "Blue Osprey", "Silver Osprey", "Swift Osprey", \
    "Bold Osprey", "Gallant Osprey", "Brave Osprey", "Merry Osprey", \
    "Fair Osprey", "Flying Osprey", "Lucky Osprey", "Good Osprey", \
    "Young Osprey", "Little Osprey", "Great Osprey", "Happy Osprey", \
    "Faithful Osprey", "Loyal Osprey", "Noble Osprey", "Brazen Osprey", \
    "Royal Wolf", "Golden Wolf", "Black Wolf", "White Wolf", \
    "Red Wolf", "Blue Wolf", "Silver Wolf", "Swift Wolf", \
    "Bold Wolf", "Gallant Wolf", "Brave Wolf", "Merry Wolf", \
    "Fair Wolf", "Flying Wolf", "Lucky Wolf", "Good Wolf", \
    "Young Wolf", "Little Wolf", "Great Wolf", "Happy Wolf", \
    "Faithful Wolf", "Loyal Wolf", "Noble Wolf", "Brazen Wolf", \
    "Royal Fox", "Golden Fox", "Black Fox", "White Fox", \
    "Red Fox", "Blue Fox", "Silver Fox", "Swift Fox", \
    "Bold Fox", "Gallant Fox", "Brave Fox", "Merry Fox", \
    "Fair Fox", "Flying Fox", "Lucky Fox", "Good Fox", \
    "Young Fox", "Little Fox", "Great Fox", "Happy Fox", \
    "Faithful Fox", "Loyal Fox", "Noble Fox", "Brazen Fox", \
    "Royal Bear", "Golden Bear", "Black Bear", "White Bear", \
    "Red Bear", "Blue Bear", "Silver Bear", "Swift Bear", \
    "Bold Bear", "Gallant Bear", "Brave Bear", "Merry Bear", \
    "Fair Bear", "Flying Bear", "Lucky Bear", "Good Bear", \
    "Young Bear", "Little Bear", "Great Bear", "Happy Bear", \
    "Faithful Bear", "Loyal Bear", "Noble Bear", "Brazen Bear", \
    "Royal Tiger", "Golden Tiger", "Black Tiger", "White Tiger", \
    "Red Tiger", "Blue Tiger", "Silver Tiger", "Swift Tiger", \
    "Bold Tiger", "Gallant Tiger", "Brave Tiger", "Merry Tiger", \
    "Fair Tiger", "Flying Tiger", "Lucky Tiger", "Good Tiger", \
    "Young Tiger", "Little Tiger", \

namespace {

// Every name fits shipName with room to spare (the longest has 32
// characters); that each list holds distinct names is a unit test's.
template <size_t N>
constexpr bool NamesFit(const char* const (&names)[N]) {
  for (size_t i = 0; i < N; ++i)
    if (std::char_traits<char>::length(names[i]) > 32) return false;
  return true;
}

constexpr const char* kShipNamesAllegiance1[] = {SM_SHIP_NAMES_ALLEGIANCE1};
static_assert(std::size(kShipNamesAllegiance1) == kShipNamesAllegiance1Count);
static_assert(NamesFit(kShipNamesAllegiance1));
constexpr const char* kShipNamesAllegiance2[] = {SM_SHIP_NAMES_ALLEGIANCE2};
static_assert(std::size(kShipNamesAllegiance2) == kShipNamesAllegiance2Count);
static_assert(NamesFit(kShipNamesAllegiance2));
constexpr const char* kShipNamesAllegiance3[] = {SM_SHIP_NAMES_ALLEGIANCE3};
static_assert(std::size(kShipNamesAllegiance3) == kShipNamesAllegiance3Count);
static_assert(NamesFit(kShipNamesAllegiance3));
constexpr const char* kShipNamesAllegiance4[] = {SM_SHIP_NAMES_ALLEGIANCE4};
static_assert(std::size(kShipNamesAllegiance4) == kShipNamesAllegiance4Count);
static_assert(NamesFit(kShipNamesAllegiance4));
constexpr const char* kShipNamesGeneric[] = {SM_SHIP_NAMES_GENERIC};
static_assert(std::size(kShipNamesGeneric) == kShipNamesGenericCount);
static_assert(NamesFit(kShipNamesGeneric));

}  // namespace

const char* g_shipNamesAllegiance1[kShipNamesAllegiance1Count] = {SM_SHIP_NAMES_ALLEGIANCE1};
const char* g_shipNamesAllegiance2[kShipNamesAllegiance2Count] = {SM_SHIP_NAMES_ALLEGIANCE2};
const char* g_shipNamesAllegiance3[kShipNamesAllegiance3Count] = {SM_SHIP_NAMES_ALLEGIANCE3};
const char* g_shipNamesAllegiance4[kShipNamesAllegiance4Count] = {SM_SHIP_NAMES_ALLEGIANCE4};
const char* g_shipNamesGeneric[kShipNamesGenericCount] = {SM_SHIP_NAMES_GENERIC};

const char* const* OriginalShipNameList(uint8_t allegiance, uint32_t* count) {
  switch (allegiance) {
    case 1: *count = kShipNamesAllegiance1Count; return g_shipNamesAllegiance1;
    case 2: *count = kShipNamesAllegiance2Count; return g_shipNamesAllegiance2;
    case 3: *count = kShipNamesAllegiance3Count; return g_shipNamesAllegiance3;
    case 4: *count = kShipNamesAllegiance4Count; return g_shipNamesAllegiance4;
    default: *count = kShipNamesGenericCount; return g_shipNamesGeneric;
  }
}
